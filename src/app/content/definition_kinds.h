#pragma once

// The kinds of definitions the content folder holds, each registered in one line: where its files lie,
// its record type, the checks it must pass and, through its record's field list, the references and asset
// paths to resolve. A kind keeps either one definition a file in a folder of its own
// (definitions/items/<id>.json, the file's name being the id) or one definition in one file
// (definitions/shop.json).
//
//     kinds.Folder("item", "items", &RPG::ItemData::itemId, RPG::CheckItem);
//     kinds.File<RPG::ShopCatalogData>("shop", "shop.json", RPG::CheckShopCatalog);

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "app/content/content_database.h"
#include "app/content/content_references.h"
#include "engine/core/asset.h"
#include "engine/core/json.h"
#include "engine/core/record_fields.h"
#include "game/definitions/definition_checks.h"

namespace Velmo::App {

// A record's own checks, beside it in the game's definitions.
template <typename T>
using DefinitionCheck = void (*)(const T&, RPG::DefinitionIssues&);

struct DefinitionKind {
    enum class Shape { Folder, File };

    // Singular, for messages and the summary: "item".
    std::string name;
    // Under definitions/: a folder ("items") or a file ("shop.json").
    std::string location;
    Shape shape = Shape::Folder;
    std::type_index type = typeid(void);
    // Reads one file into a new record and checks it; the id is the file's name for folder kinds.
    std::function<std::shared_ptr<void>(std::string_view text, const std::string& id,
                                        std::vector<Engine::JsonIssue>& issues)>
        read;
    // Binds the record's references to the loaded definitions and checks its asset paths.
    std::function<void(void* record, const ContentDatabase& database, const Engine::AssetCatalog& assets,
                       std::vector<Engine::JsonIssue>& issues)>
        resolve;
};

namespace KindDetail {

// True when the text could not be read as a JSON object at all, so checking the record would only
// report its defaults.
bool DocumentUnreadable(const std::vector<Engine::JsonIssue>& issues);

template <Engine::Record T>
std::string_view FieldName(std::string T::*member) {
    std::string_view name;
    T::Fields().ForEach([&](const auto& field) {
        if constexpr (std::is_same_v<typename std::remove_cvref_t<decltype(field)>::MemberType,
                                     std::string>) {
            if (field.member == member) name = field.name;
        }
        return name.empty();
    });
    return name;
}

template <Engine::Record T>
std::shared_ptr<void> Read(std::string_view text, const std::string& id, std::string T::*idField,
                           DefinitionCheck<T> check, std::vector<Engine::JsonIssue>& issues) {
    auto record = std::make_shared<T>();
    // A file that leaves its id out takes it from its name.
    if (idField != nullptr) (*record).*idField = id;
    // Definitions that fall back on their own name (a rift without an id) or have no id field at all (a
    // loot table) learn the name of their file.
    if constexpr (requires { record->SetAssetName(id); }) record->SetAssetName(id);
    issues = Engine::ReadJsonReportingAll(text, *record, Engine::ReadOptions{.rejectUnknownKeys = true});
    if (DocumentUnreadable(issues)) return record;
    if (idField != nullptr) {
        std::string& recordId = (*record).*idField;
        if (RPG::NormalizeId(recordId) != id) {
            issues.push_back({"$." + std::string(FieldName<T>(idField)), "differs from the file name"});
        }
        recordId = RPG::NormalizeId(recordId);
    }
    if (check != nullptr) {
        RPG::DefinitionIssues checks;
        check(*record, checks);
        issues.insert(issues.end(), checks.Issues().begin(), checks.Issues().end());
    }
    return record;
}

template <Engine::Record T>
void Resolve(T& record, const ContentDatabase& database, const Engine::AssetCatalog& assets,
             std::vector<Engine::JsonIssue>& issues) {
    std::string place = "$";
    auto visit = [&](auto& reference, const std::string& where) {
        using Reference = std::remove_cvref_t<decltype(reference)>;
        if constexpr (std::is_same_v<Reference, Engine::AssetPath>) {
            if (reference.Empty()) return;
            if (const auto file = assets.ResolveFile(reference); !file) {
                issues.push_back({where, "missing asset (" + file.Error() + ")"});
            }
        } else {
            using Target = typename Reference::Target;
            if (reference.Id().empty()) return;
            if (const Target* target = database.Find<Target>(reference.Id())) {
                reference.Bind(target);
                return;
            }
            const std::string_view kind = database.KindName<Target>();
            issues.push_back({where, kind.empty()
                                         ? std::string("dangling reference: no such kind is loaded")
                                         : "dangling reference: no " + std::string(kind) + " has this id"});
        }
    };
    VisitReferences(record, place, visit);
}

}  // namespace KindDetail

class DefinitionKinds {
public:
    // One definition a file in definitions/<folder>/, named by its id (lower case) plus ".json". The id
    // field may be left out of the file; when given, it must match the name. A record without an id field
    // (idField nullptr) is known by its file's name alone.
    template <Engine::Record T>
    void Folder(std::string name, std::string folder, std::string T::*idField,
                DefinitionCheck<T> check = nullptr) {
        Add<T>(std::move(name), std::move(folder), DefinitionKind::Shape::Folder, idField, check);
    }

    // One definition in the file definitions/<file>.
    template <Engine::Record T>
    void File(std::string name, std::string file, DefinitionCheck<T> check = nullptr) {
        Add<T>(std::move(name), std::move(file), DefinitionKind::Shape::File, nullptr, check);
    }

    const std::vector<DefinitionKind>& All() const { return kinds_; }

private:
    template <Engine::Record T>
    void Add(std::string name, std::string location, DefinitionKind::Shape shape, std::string T::*idField,
             DefinitionCheck<T> check) {
        DefinitionKind kind;
        kind.name = std::move(name);
        kind.location = std::move(location);
        kind.shape = shape;
        kind.type = typeid(T);
        kind.read = [idField, check](std::string_view text, const std::string& id,
                                     std::vector<Engine::JsonIssue>& issues) {
            return KindDetail::Read<T>(text, id, idField, check, issues);
        };
        kind.resolve = [](void* record, const ContentDatabase& database, const Engine::AssetCatalog& assets,
                          std::vector<Engine::JsonIssue>& issues) {
            KindDetail::Resolve(*static_cast<T*>(record), database, assets, issues);
        };
        kinds_.push_back(std::move(kind));
    }

    std::vector<DefinitionKind> kinds_;
};

}  // namespace Velmo::App
