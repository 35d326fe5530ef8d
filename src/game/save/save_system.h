#pragma once

// The signed-in account's save, held in memory. It is the one gate through which a changed document
// reaches the session's upload queue: every save is stamped with the signed-in account, normalised, held
// and queued here. It works only while a player is signed in and only for that player's document; it
// writes no file itself. Every document it hands out is a normalised deep copy, free to change.
//
// Main thread only.

#include <optional>
#include <string_view>

#include "game/save/player_save_data.h"

namespace Velmo::Save {

class SaveSystem {
public:
    SaveSystem() = delete;

    // A normalised copy of the held document; none while signed out, when nothing is held, or when the
    // held document is not the signed-in account's.
    static std::optional<PlayerSaveData> Load();

    // A normalised deep copy.
    static PlayerSaveData Copy(const PlayerSaveData& save);

    // Holds a normalised copy of the document the session has just signed in with. Holds nothing while
    // no player is signed in or when the document is another account's.
    static void InstallCloudSave(const PlayerSaveData& save);

    // Holds nothing; at sign-out and whenever the session drops its credentials.
    static void ClearSession();

    // The road of every save. Signed out: false, and nothing changes. Otherwise stamps the caller's
    // document with the signed-in account, the created flag and the schema version, normalises it, holds
    // a copy and queues that copy for upload, answering the session's answer (false then means the cache
    // file on the device was not written; the document is still held and queued).
    static bool Save(PlayerSaveData& save);
    // The same for a document the caller is done with, which is held without a copy.
    static bool Save(PlayerSaveData&& save);

    // The first document of a new account, normalised; neither held nor queued. None for a blank user
    // name or player id.
    static std::optional<PlayerSaveData> MakeFreshCloudSave(std::string_view username,
                                                            std::string_view playerId);

    // A fresh document for the signed-in account, saved; none while signed out or when the save failed.
    static std::optional<PlayerSaveData> CreateNewSave();

    // The held document's play time, at least 0; 0 when nothing is held for the signed-in player.
    static float GetGlobalTotalPlayTimeSeconds();

    // Raises the held document's play time to `seconds` and saves it; never lowers it (true, nothing
    // saved). False when nothing is held for the signed-in player.
    static bool SaveGlobalTotalPlayTime(float seconds);
};

}  // namespace Velmo::Save
