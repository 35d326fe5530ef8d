/*
 * Serves the live snapshot, the speed ceiling and the pictures from the content folder, and
 * records client heartbeats. The snapshot, speed and heartbeat routes go through Authenticated();
 * the picture route does not. Text from a heartbeat is checked for length and characters before it
 * reaches the presence store, and a picture has to pass checks on its path, size and content
 * before it is sent.
 */
#include <algorithm>

#include <httplib.h>

#include "engine/core/file_system.h"
#include "engine/core/iso8601.h"
#include "engine/core/json.h"
#include "server/api_reply.h"
#include "server/live_records.h"
#include "server/media_path.h"
#include "server/routes.h"

namespace Velmo::Server {

namespace {

// Room enough for a UUID in its usual 36-character form.
constexpr std::size_t kMaxSessionId = 64;
constexpr std::size_t kMaxClientText = 32;

// Accepts hex digits and hyphens in any arrangement, without asking for a UUID's grouping: "12-ab"
// passes, "xyz" does not. An empty id is refused, unlike an empty client text.
bool IsSessionId(std::string_view text) {
    return !text.empty() && text.size() <= kMaxSessionId && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == '-';
    });
}

// A version or platform name ("0.2.0", "Android"): short, of letters, digits and a few marks.
bool IsClientText(std::string_view text) {
    // std::all_of is true for an empty range, so an empty version or platform is accepted.
    return text.size() <= kMaxClientText && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '.' || c == '_' || c == '-' || c == '+' || c == ' ';
           });
}

void GetSnapshot(const AccountRow&, const httplib::Request&, httplib::Response& response,
                 ServerState& state) {
    // Fetched once, so that version, entries and maintenance come from the same state of the
    // content.
    const auto live = state.content.Live();
    Reply(response, 200,
          Snapshot{live->version, Engine::FormatIso8601(state.clock.UtcNow()), live->entries,
                   live->maintenance});
}

void GetSpeed(const AccountRow&, const httplib::Request&, httplib::Response& response, ServerState& state) {
    Reply(response, 200, state.content.Live()->speed);
}

void RecordHeartbeat(const AccountRow& account, const httplib::Request& request, httplib::Response& response,
                     ServerState& state) {
    const auto pulse = Engine::FromJson<Pulse>(request.body);
    if (!pulse) return ReplyError(response, 400, Messages::kInvalidJson);
    if (!IsSessionId(pulse->sessionId) || !IsClientText(pulse->version) || !IsClientText(pulse->platform)) {
        return ReplyError(response, 400, Messages::kBadPulse);
    }
    const Heartbeat beat{pulse->sessionId, pulse->version, pulse->platform};
    if (Engine::Status recorded = state.presence.Record(account.id, beat, state.clock.UtcNow()); !recorded) {
        return ReplyInternalError(response, recorded.Error());
    }
    // Success has nothing to tell, so the reply is 204 without a body.
    response.status = 204;
}

// Pictures are public, as the client fetches them without a token.
void GetMedia(const httplib::Request& request, httplib::Response& response, ServerState& state) {
    // The pattern (.*) also captures slashes, so the whole rest of the path arrives here and
    // ResolveMediaFile() decides whether it names a file.
    const auto file = ResolveMediaFile(state.content.MediaFolder(), request.matches[1].str());
    if (!file) return ReplyError(response, 404, Messages::kNoMedia);
    auto bytes = Engine::FileSystem::Real().ReadFile(*file);
    // Checked again after reading: the file may have grown since it was looked at.
    if (!bytes || bytes->size() > kMaxMediaBytes) return ReplyError(response, 404, Messages::kNoMedia);
    // The type is judged from the bytes and not from the file's name; content it does not
    // recognise gets the same 404 as a missing file.
    const std::string_view type = ImageContentType(*bytes);
    if (type.empty()) return ReplyError(response, 404, Messages::kNoMedia);
    response.status = 200;
    // Tells browsers to keep to the declared type and not guess another from the content.
    response.set_header("X-Content-Type-Options", "nosniff");
    response.set_content(std::move(bytes).Value(), std::string(type));
}

}  // namespace

void AddLiveRoutes(httplib::Server& server, ServerState& state) {
    server.Get("/api/live/snapshot", Authenticated(state, GetSnapshot));
    server.Get("/api/v21/speed", Authenticated(state, GetSpeed));
    server.Post("/api/live/session/heartbeat", Authenticated(state, RecordHeartbeat));
    // GetMedia() takes no account, so a lambda binds it. It holds `state` by reference, which must
    // outlive the server.
    server.Get(R"(/live-media/(.*))", [&state](const httplib::Request& request, httplib::Response& response) {
        GetMedia(request, response, state);
    });
}

}  // namespace Velmo::Server
