#pragma once

// A least-recently-used map bounded by a total cost (bytes of texture, say) and a count of entries.
// Looking an entry up makes it the most recent; inserting past either bound drops the least recent ones,
// but never the entry just inserted, so one oversize item still works (and goes on the next insert).

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <utility>

namespace Velmo::Engine {

template <typename Key, typename Value, typename Hash = std::hash<Key>>
class BoundedCache {
public:
    BoundedCache(std::int64_t maxCost, std::size_t maxEntries) : maxCost_(maxCost), maxEntries_(maxEntries) {}

    // Null when absent.
    Value* Find(const Key& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, found->second);
        return &found->second->value;
    }

    Value& Insert(const Key& key, Value value, std::int64_t cost) {
        if (const auto found = index_.find(key); found != index_.end()) Remove(found);
        order_.push_front(Entry{key, std::move(value), cost});
        index_.emplace(key, order_.begin());
        totalCost_ += cost;
        Trim();
        return order_.front().value;
    }

    // Changes the cost of an entry already present (a measured label that later got its pixels).
    void SetCost(const Key& key, std::int64_t cost) {
        const auto found = index_.find(key);
        if (found == index_.end()) return;
        totalCost_ += cost - found->second->cost;
        found->second->cost = cost;
        Trim();
    }

    void Clear() {
        order_.clear();
        index_.clear();
        totalCost_ = 0;
    }

    std::size_t Size() const { return index_.size(); }
    std::int64_t TotalCost() const { return totalCost_; }

private:
    struct Entry {
        Key key;
        Value value;
        std::int64_t cost = 0;
    };
    using Iterator = typename std::list<Entry>::iterator;

    void Remove(typename std::unordered_map<Key, Iterator, Hash>::iterator found) {
        totalCost_ -= found->second->cost;
        order_.erase(found->second);
        index_.erase(found);
    }

    void Trim() {
        while (order_.size() > 1 && (totalCost_ > maxCost_ || order_.size() > maxEntries_)) {
            Remove(index_.find(order_.back().key));
        }
    }

    std::int64_t maxCost_;
    std::size_t maxEntries_;
    std::int64_t totalCost_ = 0;
    std::list<Entry> order_;
    std::unordered_map<Key, Iterator, Hash> index_;
};

}  // namespace Velmo::Engine
