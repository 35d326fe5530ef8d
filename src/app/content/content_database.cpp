/*
 * Stores definitions of unrelated types side by side by erasing them to void pointers, keyed first
 * by type and then by id. The templates in the header cast back with the same type they looked up,
 * so a record must be added under its true type.
 */
#include "app/content/content_database.h"

#include "game/definitions/item_data.h"

namespace Velmo::App {

std::map<std::string, std::size_t> ContentDatabase::CountsByKind() const {
    std::map<std::string, std::size_t> counts;
    for (const auto& [type, kind] : kinds_) counts[kind.name] = kind.byId.size();
    return counts;
}

std::size_t ContentDatabase::Count() const {
    std::size_t count = 0;
    for (const auto& [type, kind] : kinds_) count += kind.byId.size();
    return count;
}

void ContentDatabase::DeclareKind(std::type_index type, std::string name) {
    kinds_[type].name = std::move(name);
}

void ContentDatabase::Add(std::type_index type, std::string id, std::shared_ptr<void> definition) {
    // A second record under the same id replaces the first, and the database lets go of the old
    // one.
    kinds_[type].byId.insert_or_assign(std::move(id), std::move(definition));
}

const void* ContentDatabase::FindErased(std::type_index type, const std::string& id) const {
    const auto kind = kinds_.find(type);
    if (kind == kinds_.end()) return nullptr;
    const auto found = kind->second.byId.find(id);
    // A record stored as null looks the same to the caller as an unknown id.
    return found == kind->second.byId.end() ? nullptr : found->second.get();
}

std::vector<const void*> ContentDatabase::AllErased(std::type_index type) const {
    std::vector<const void*> all;
    if (const auto kind = kinds_.find(type); kind != kinds_.end()) {
        for (const auto& [id, definition] : kind->second.byId) all.push_back(definition.get());
    }
    return all;
}

std::string_view ContentDatabase::KindNameErased(std::type_index type) const {
    const auto kind = kinds_.find(type);
    return kind == kinds_.end() ? std::string_view() : std::string_view(kind->second.name);
}

// Takes the items present at this moment, so it has to run after the last item is added.
void ContentDatabase::BuildItemCatalogue() { items_ = RPG::ItemDatabase(All<RPG::ItemData>()); }

}  // namespace Velmo::App
