#pragma once

// The main-thread half of every HttpClient: who waits for which reply, and the rules of handing it over
// (at most once, never after a cancel or the owner's end, safe against callbacks that tear things down).

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/net/http_types.h"

namespace Velmo::Engine {

class PendingReplies {
public:
    using Finished = std::vector<std::pair<RequestId, HttpResponse>>;

    void Add(RequestId id, std::function<void(HttpResponse)> onDone, LifetimeToken owner);
    // True when the id was waiting; its reply will be dropped.
    bool Remove(RequestId id);
    bool Contains(RequestId id) const { return entries_.contains(id); }
    std::size_t Size() const { return entries_.size(); }

    // Hands each reply to its waiting callback, in order. Returns at once if a callback destroys this
    // object (and with it the client that holds it).
    void Deliver(Finished replies);

private:
    struct Entry {
        std::function<void(HttpResponse)> onDone;
        LifetimeToken owner;
    };

    std::unordered_map<RequestId, Entry> entries_;
    Lifetime lifetime_;
};

}  // namespace Velmo::Engine
