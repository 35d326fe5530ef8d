/*
 * Downloads and uploads an account's save at /api/save. Both handlers are registered through
 * Authenticated and use the id of the account row they are handed, not one from the request.
 * Storage failures become internal errors, while a missing save, a malformed upload and a stale
 * version get 404, 400 and 409.
 */
#include <httplib.h>

#include "engine/core/json.h"
#include "server/api_records.h"
#include "server/api_reply.h"
#include "server/routes.h"
#include "server/upload_body.h"

namespace Velmo::Server {

namespace {

void GetSave(const AccountRow& account, const httplib::Request&, httplib::Response& response,
             ServerState& state) {
    auto stored = state.saves.Load(account.id);
    // Two layers are tested: a failed result is a storage error, an empty optional inside a good
    // one is an account without a save.
    if (!stored) return ReplyInternalError(response, stored.Error());
    if (!*stored) return ReplyError(response, 404, Messages::kNoSave);
    const StoredSave& save = **stored;
    // The save goes out as the text that came in, so it is spliced in after the record's own fields.
    std::string body = Engine::ToJson(CloudRecordHead{save.version, save.schemaVersion, save.updatedAt});
    // Dropping the head's closing brace lets one more member follow: {"a":1} becomes
    // {"a":1,"save":{...}}. The added punctuation and key take 9 characters, within the 10
    // reserved.
    body.pop_back();
    body.reserve(body.size() + save.document.size() + 10);
    body += ",\"save\":";
    body += save.document;
    body += '}';
    ReplyJson(response, 200, body);
}

void PutSave(const AccountRow& account, const httplib::Request& request, httplib::Response& response,
             ServerState& state) {
    auto upload = ReadUploadBody(request.body);
    if (!upload) return ReplyError(response, 400, upload.Error());
    auto written = state.saves.Store(account.id, upload->expectedVersion, upload->schemaVersion, upload->save,
                                     state.clock.UtcNow());
    if (!written) return ReplyInternalError(response, written.Error());
    // A version conflict is a successful call that wrote nothing; the reply carries the current
    // version.
    if (!written->stored) {
        return Reply(response, 409, VersionConflict{std::string(Messages::kStaleVersion), written->version});
    }
    Reply(response, 200, Receipt{written->version, written->updatedAt});
}

}  // namespace

void AddSaveRoutes(httplib::Server& server, ServerState& state) {
    server.Get("/api/save", Authenticated(state, GetSave));
    server.Put("/api/save", Authenticated(state, PutSave));
}

}  // namespace Velmo::Server
