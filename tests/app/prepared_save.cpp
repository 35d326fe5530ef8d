/*
 * Edits saves directly in the local server's database, through its account and save stores.
 * OverlayStoredSave loads one account's save, merges a JSON object into it and writes it back;
 * AddRankedTravellers registers accounts and gives each a first save. Both stop at the first
 * failure and return its reason.
 */
#include "prepared_save.h"

#include <boost/json.hpp>

#include "engine/core/clock.h"
#include "game/save/player_save_data.h"
#include "server/account_store.h"
#include "server/database.h"
#include "server/local_server.h"
#include "server/save_store.h"

namespace Velmo::App {

namespace json = boost::json;
using Engine::Fail;
using Engine::Status;

namespace {

void Merge(json::object& target, const json::object& overlay) {
    for (const auto& [key, value] : overlay) {
        json::value* current = target.if_contains(key);
        // Recurses only when both sides are objects: {"a":{"x":1,"y":2}} under {"a":{"y":3}}
        // becomes {"a":{"x":1,"y":3}}. A null in the overlay is stored as null and does not remove
        // the key.
        if (current != nullptr && current->is_object() && value.is_object()) {
            Merge(current->as_object(), value.as_object());
        } else {
            target[key] = value;
        }
    }
}

Engine::Result<std::unique_ptr<Server::Database>> OpenServerDatabase(
    const std::filesystem::path& dataDirectory) {
    return Server::Database::Open(dataDirectory / "server" / Server::LocalServer::kDatabaseFile);
}

}  // namespace

Status OverlayStoredSave(const std::filesystem::path& dataDirectory, std::string_view username,
                         std::string_view overlayJson) {
    boost::system::error_code error;
    const json::value overlay = json::parse(overlayJson, error);
    if (error || !overlay.is_object()) return Fail("the overlay is not a JSON object");

    auto database = OpenServerDatabase(dataDirectory);
    if (!database) return Fail(database.Error());
    Server::AccountStore accounts(**database);
    auto found = accounts.FindByName(username);
    if (!found) return Fail(found.Error());
    // The check before this one catches a failed lookup, this one a lookup that worked but found
    // no account.
    if (!*found) return Fail("no account is named " + std::string(username));
    const std::string& accountId = (*found)->account.id;

    Server::SaveStore saves(**database);
    auto stored = saves.Load(accountId);
    if (!stored) return Fail(stored.Error());
    if (!*stored) return Fail("the account has no save yet");
    json::value document = json::parse((*stored)->document, error);
    if (error || !document.is_object()) return Fail("the stored save is not a JSON object");
    Merge(document.as_object(), overlay.as_object());

    // The version read above goes with the write, and a refusal comes back as `stored` being
    // false, apart from a database error. The schema version is kept, as merging migrates nothing.
    auto written = saves.Store(accountId, (*stored)->version, (*stored)->schemaVersion,
                               json::serialize(document), Engine::Clock::Current().UtcNow());
    if (!written) return Fail(written.Error());
    if (!written->stored) return Fail("the save changed while it was overlaid");
    return Status::Success();
}

Status AddRankedTravellers(const std::filesystem::path& dataDirectory, int count, int firstLevel) {
    auto database = OpenServerDatabase(dataDirectory);
    if (!database) return Fail(database.Error());
    Server::AccountStore accounts(**database);
    Server::SaveStore saves(**database);
    const Engine::DateTime now = Engine::Clock::Current().UtcNow();
    for (int i = 0; i < count; ++i) {
        // Pads to two digits: i = 8 gives "09", i = 9 gives "10".
        const std::string number = (i < 9 ? "0" : "") + std::to_string(i + 1);
        // No password hashes to this, so the account has no way in.
        auto made = accounts.Register("viajante_" + number, "-", now);
        if (!made) return Fail(made.Error());
        if (!*made) return Fail("viajante_" + number + " is taken");
        // From level 30, 23 travellers end at level 8 (30 - 22). Nothing clamps the level, so
        // `firstLevel` must be at least `count` to stay above zero.
        json::object save{{"playerLevel", firstLevel - i}};
        // Version 0 means that no earlier save is expected.
        auto written =
            saves.Store((*made)->account.id, 0, Save::kSaveSchemaVersion, json::serialize(save), now);
        if (!written) return Fail(written.Error());
        if (!written->stored) return Fail("viajante_" + number + " already had a save");
    }
    return Status::Success();
}

}  // namespace Velmo::App
