#include "game/save/save_system.h"

#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "game/save/cloud_session.h"

namespace Velmo::Save {
namespace {

std::optional<PlayerSaveData>& Current() {
    static std::optional<PlayerSaveData> current;
    return current;
}

// The session while a player is signed in, else nullptr. A session without a player id has nobody to
// save for.
CloudSession* SignedInSession() {
    CloudSession* session = CloudSession::Instance();
    if (session == nullptr || !session->IsSessionReady() || Engine::IsBlank(session->PlayerId()))
        return nullptr;
    return session;
}

bool BelongsTo(const PlayerSaveData& save, const CloudSession& session) {
    return Engine::EqualsIgnoreCase(save.accountId, session.PlayerId());
}

// The held document, when it is the signed-in player's.
const PlayerSaveData* HeldForSignedInPlayer() {
    const CloudSession* session = SignedInSession();
    const std::optional<PlayerSaveData>& current = Current();
    if (session == nullptr || !current || !BelongsTo(*current, *session)) return nullptr;
    return &*current;
}

// Stamps the document with the signed-in account, the created flag and the schema version and normalises
// it; the session to save to, or nullptr when nobody is signed in and nothing was changed.
CloudSession* StampForSession(PlayerSaveData& save) {
    CloudSession* session = SignedInSession();
    if (session == nullptr) return nullptr;
    save.accountId = session->PlayerId();
    save.playerName = session->Username();
    save.accountCreated = true;
    save.velmoBuildSchemaVersion = kSaveSchemaVersion;
    save.EnsureDefaults();
    return session;
}

// Play time as a number that compares: a corrupt NaN or negative time counts as none.
float PlayTimeOf(const PlayerSaveData& save) {
    const float seconds = save.totalPlayTimeSeconds;
    return seconds > 0.0f ? seconds : 0.0f;
}

}  // namespace

std::optional<PlayerSaveData> SaveSystem::Load() {
    const PlayerSaveData* held = HeldForSignedInPlayer();
    if (held == nullptr) return std::nullopt;
    return Copy(*held);
}

PlayerSaveData SaveSystem::Copy(const PlayerSaveData& save) {
    PlayerSaveData copy = save;
    copy.EnsureDefaults();
    return copy;
}

void SaveSystem::InstallCloudSave(const PlayerSaveData& save) {
    const CloudSession* session = SignedInSession();
    if (session == nullptr) {
        Current().reset();
        Engine::Log::Warning(
            "[SaveSystem] A save was installed while no player is signed in; nothing is held.");
        return;
    }
    if (!BelongsTo(save, *session)) {
        Current().reset();
        Engine::Log::Warning("[SaveSystem] The installed save belongs to another account; nothing is held.");
        return;
    }
    Current() = Copy(save);
}

void SaveSystem::ClearSession() { Current().reset(); }

bool SaveSystem::Save(PlayerSaveData& save) {
    CloudSession* session = StampForSession(save);
    if (session == nullptr) return false;
    // Normalised by the stamp: a plain copy is the normalised deep copy, without normalising twice.
    Current() = save;
    return session->QueueSave(*Current());
}

bool SaveSystem::Save(PlayerSaveData&& save) {
    CloudSession* session = StampForSession(save);
    if (session == nullptr) return false;
    Current() = std::move(save);
    return session->QueueSave(*Current());
}

std::optional<PlayerSaveData> SaveSystem::MakeFreshCloudSave(std::string_view username,
                                                             std::string_view playerId) {
    if (Engine::IsBlank(username) || Engine::IsBlank(playerId)) return std::nullopt;
    // The constructor's defaults are those of a first document; only the account is filled in.
    PlayerSaveData save;
    save.accountId = std::string(playerId);
    save.playerName = std::string(username);
    save.accountCreated = true;
    save.velmoBuildSchemaVersion = kSaveSchemaVersion;
    save.EnsureDefaults();
    return save;
}

std::optional<PlayerSaveData> SaveSystem::CreateNewSave() {
    const CloudSession* session = SignedInSession();
    if (session == nullptr) return std::nullopt;
    std::optional<PlayerSaveData> save = MakeFreshCloudSave(session->Username(), session->PlayerId());
    if (!save || !Save(*save)) return std::nullopt;
    return save;
}

float SaveSystem::GetGlobalTotalPlayTimeSeconds() {
    const PlayerSaveData* held = HeldForSignedInPlayer();
    return held == nullptr ? 0.0f : PlayTimeOf(*held);
}

bool SaveSystem::SaveGlobalTotalPlayTime(float seconds) {
    const PlayerSaveData* held = HeldForSignedInPlayer();
    if (held == nullptr) return false;
    if (!(seconds > PlayTimeOf(*held))) return true;
    PlayerSaveData copy = Copy(*held);
    copy.totalPlayTimeSeconds = seconds;
    return Save(copy);
}

}  // namespace Velmo::Save
