/*
 * Writes a heartbeat as an upsert keyed by account and session, so a repeated beat overwrites the
 * version, platform and time of its row instead of adding another.
 */
#include "server/presence_store.h"

#include "engine/core/iso8601.h"

namespace Velmo::Server {

using Engine::Fail;
using Engine::Status;

Status PresenceStore::Record(std::string_view accountId, const Heartbeat& beat, Engine::DateTime now) {
    // Declared before the statement, so it is released only after the statement has run and been
    // destroyed.
    auto lock = database_.Lock();
    auto upsert = database_.Prepare(
        "INSERT INTO presence_sessions (account_id, session_id, version, platform, last_seen) VALUES (?1, "
        "?2, "
        "?3, ?4, ?5) ON CONFLICT (account_id, session_id) DO UPDATE SET version = excluded.version, platform "
        "= "
        "excluded.platform, last_seen = excluded.last_seen");
    if (!upsert) return Fail(upsert.Error());
    return upsert->Bind(1, accountId)
        .Bind(2, beat.sessionId)
        .Bind(3, beat.version)
        .Bind(4, beat.platform)
        .Bind(5, Engine::FormatIso8601(now))
        .Run();
}

}  // namespace Velmo::Server
