#include "prepared_save.h"

#include <boost/json.hpp>

#include "engine/core/clock.h"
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
        if (current != nullptr && current->is_object() && value.is_object()) {
            Merge(current->as_object(), value.as_object());
        } else {
            target[key] = value;
        }
    }
}

}  // namespace

Status OverlayStoredSave(const std::filesystem::path& dataDirectory, std::string_view username,
                         std::string_view overlayJson) {
    boost::system::error_code error;
    const json::value overlay = json::parse(overlayJson, error);
    if (error || !overlay.is_object()) return Fail("the overlay is not a JSON object");

    auto database = Server::Database::Open(dataDirectory / "server" / Server::LocalServer::kDatabaseFile);
    if (!database) return Fail(database.Error());
    Server::AccountStore accounts(**database);
    auto found = accounts.FindByName(username);
    if (!found) return Fail(found.Error());
    if (!*found) return Fail("no account is named " + std::string(username));
    const std::string& accountId = (*found)->account.id;

    Server::SaveStore saves(**database);
    auto stored = saves.Load(accountId);
    if (!stored) return Fail(stored.Error());
    if (!*stored) return Fail("the account has no save yet");
    json::value document = json::parse((*stored)->document, error);
    if (error || !document.is_object()) return Fail("the stored save is not a JSON object");
    Merge(document.as_object(), overlay.as_object());

    auto written = saves.Store(accountId, (*stored)->version, (*stored)->schemaVersion,
                               json::serialize(document), Engine::Clock::Current().UtcNow());
    if (!written) return Fail(written.Error());
    if (!written->stored) return Fail("the save changed while it was overlaid");
    return Status::Success();
}

}  // namespace Velmo::App
