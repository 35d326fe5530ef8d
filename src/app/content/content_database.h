#pragma once

// Every definition loaded from the content folder, by kind and id, and the item catalogue built from the
// items among them. Definitions keep their place in memory for as long as the database lives, so the
// references bound between them stay good; the database can be moved but not copied.

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "game/definitions/definition_ref.h"
#include "game/definitions/item_database.h"

namespace Velmo::App {

class ContentDatabase {
public:
    ContentDatabase() = default;
    ContentDatabase(ContentDatabase&&) = default;
    ContentDatabase& operator=(ContentDatabase&&) = default;
    ContentDatabase(const ContentDatabase&) = delete;
    ContentDatabase& operator=(const ContentDatabase&) = delete;

    // The definition of the kind under the id (trimmed, any letter case), or nullptr.
    template <typename T>
    const T* Find(std::string_view id) const {
        return static_cast<const T*>(FindErased(typeid(T), RPG::NormalizeId(id)));
    }

    // Every definition of the kind, ordered by id.
    template <typename T>
    std::vector<const T*> All() const {
        std::vector<const T*> all;
        for (const void* definition : AllErased(typeid(T))) all.push_back(static_cast<const T*>(definition));
        return all;
    }

    // The one definition of a kind kept in a file of its own (the shop), or nullptr when there is none.
    template <typename T>
    const T* Single() const {
        const std::vector<const T*> all = All<T>();
        return all.size() == 1 ? all.front() : nullptr;
    }

    // The name of the kind the record type was registered as ("item"), or empty.
    template <typename T>
    std::string_view KindName() const {
        return KindNameErased(typeid(T));
    }

    // The item catalogue: the loaded items, plus the ones the server publishes while they last.
    RPG::ItemDatabase& Items() { return items_; }
    const RPG::ItemDatabase& Items() const { return items_; }

    // How many definitions each kind has, by kind name, and in all.
    std::map<std::string, std::size_t> CountsByKind() const;
    std::size_t Count() const;

    // For the loader.
    void DeclareKind(std::type_index type, std::string name);
    void Add(std::type_index type, std::string id, std::shared_ptr<void> definition);
    void BuildItemCatalogue();

private:
    struct Kind {
        std::string name;
        std::map<std::string, std::shared_ptr<void>> byId;
    };

    const void* FindErased(std::type_index type, const std::string& id) const;
    std::vector<const void*> AllErased(std::type_index type) const;
    std::string_view KindNameErased(std::type_index type) const;

    std::map<std::type_index, Kind> kinds_;
    RPG::ItemDatabase items_;
};

}  // namespace Velmo::App
