#pragma once

// The device's copy of each account's save: one cache file per account, so that a change made just
// before the app was closed, paused or cut off is uploaded at the next sign-in. Beside it a small file
// remembers fingerprints of the snapshots sent on the cache's base version whose reply never came, so
// that a save the server stored while its answer was lost is recognised as this device's own.
//
// Files are replaced by renaming a finished temporary over them, so a failed write leaves the old file
// whole. Ordinary writes are fast (they survive a crash of the game); Flush makes them durable, which the
// client asks for when the app goes to the background, quits or signs out.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/file_system.h"
#include "engine/core/record_fields.h"
#include "engine/core/result.h"
#include "game/cloud/cloud_records.h"

namespace Velmo::Cloud {

// Fingerprints of snapshots sent on one base version and not confirmed.
struct SentSnapshots {
    std::int32_t baseVersion = 0;
    std::vector<std::string> digests;

    bool Contains(std::string_view digest) const;

    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::RecordFields(Field("baseVersion", &SentSnapshots::baseVersion),
                                    Field("digests", &SentSnapshots::digests));
    }
};

// At most this many fingerprints are kept per base version, the newest.
inline constexpr std::size_t kMaxSentSnapshots = 32;

// "velmo_012_" + the player id + ".json", each "/" of the id written "_" and no id written "missing". An
// id that could name another file (a NUL, a backslash, a character outside letters, digits, ".", "-", "_"
// and "/", or more than 128 bytes) is written as "~" and a hash of it, a form no ordinary id produces.
std::string CacheFileName(const std::optional<std::string>& playerId);

// What reading a cache file found.
struct CacheRead {
    enum class Kind { Absent, Unreadable, Found };
    Kind kind = Kind::Absent;
    std::optional<Cache> cache;  // when found
};

class AccountCache {
public:
    AccountCache(Engine::FileSystem& files, std::filesystem::path folder);

    std::filesystem::path CachePath(const std::optional<std::string>& playerId) const;
    std::filesystem::path SentPath(const std::optional<std::string>& playerId) const;

    // Replaces the cache file whole; on failure logs "[Velmo Cloud] Falha no cache: " and the old file
    // stays as it was.
    Engine::Status Write(const std::string& playerId, const CacheView& cache);
    // An unreadable file (it exists but cannot be read, or is no cache) is logged as "Cache inválido: ".
    CacheRead Read(const std::string& playerId);
    // Logs "Falha ao arquivar cache antigo: " on failure.
    void Delete(const std::string& playerId);
    // Moves the cache file aside to its name + ".conflict." + the UTC tick count. Logs "Falha ao arquivar
    // conflito: " on failure, and the file then stays where it was.
    Engine::Status Archive(const std::string& playerId, Engine::DateTime utcNow);

    Engine::Status WriteSent(const std::string& playerId, const SentSnapshots& sent);
    // None for a missing or unreadable file.
    std::optional<SentSnapshots> ReadSent(const std::string& playerId);
    void RemoveSent(const std::string& playerId);

    // While durable, every write is synced to the disk before it returns.
    void SetDurable(bool durable) { durable_ = durable; }
    // Makes every fast write since the last flush durable. Logs and keeps those that failed.
    void Flush();

private:
    Engine::Status Replace(const std::filesystem::path& path, std::string bytes);

    Engine::FileSystem& files_;
    std::filesystem::path folder_;
    bool durable_ = false;
    std::size_t lastCacheSize_ = 0;
    // Files written fast and not yet flushed, with their content.
    std::map<std::filesystem::path, std::string> unflushed_;
};

}  // namespace Velmo::Cloud
