/*
 * Turns account ids into file names inside one folder and replaces, reads, moves and removes the
 * files there. Cache and sent-snapshot writes both go through Replace, which keeps the bytes of
 * fast writes in unflushed_ until Flush writes them again durably. Code that removes or renames a
 * file must drop its entry from that map as well, or the next Flush would bring the file back
 * under its old name. Failures are logged here, so callers need the returned status only to decide
 * what to do next.
 */
#include "game/cloud/account_cache.h"

#include <algorithm>
#include <utility>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "game/cloud/fnv_hash.h"

namespace Velmo::Cloud {
namespace {

// Bounds the file name: 10 bytes of prefix, 128 of id and 5 of ".json" make 143, or 148 with
// ".sent".
constexpr std::size_t kMaxOrdinaryId = 128;

// The ranges are spelled out so that the locale has no say. An id of 128 bytes still passes; an
// empty one or one of 129 does not and gets hashed.
bool IsOrdinaryId(std::string_view id) {
    if (id.empty() || id.size() > kMaxOrdinaryId) return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
               c == '-' || c == '_' || c == '/';
    });
}

void Warn(std::string_view what, std::string_view message) {
    Engine::Log::Warning("[Velmo Cloud] " + std::string(what) + std::string(message));
}

}  // namespace

bool SentSnapshots::Contains(std::string_view digest) const {
    return std::find(digests.begin(), digests.end(), digest) != digests.end();
}

std::string CacheFileName(const std::optional<std::string>& playerId) {
    std::string id;
    if (!playerId) {
        id = "missing";
    } else if (IsOrdinaryId(*playerId)) {
        id = *playerId;
        // Without this a slash would make the name a path: "../x" becomes "velmo_012_.._x.json"
        // and stays inside the folder.
        std::replace(id.begin(), id.end(), '/', '_');
    } else {
        id = "~" + Fnv1aHex(*playerId);
    }
    return "velmo_012_" + id + ".json";
}

AccountCache::AccountCache(Engine::FileSystem& files, std::filesystem::path folder)
    : files_(files), folder_(std::move(folder)) {}

std::filesystem::path AccountCache::CachePath(const std::optional<std::string>& playerId) const {
    return folder_ / CacheFileName(playerId);
}

std::filesystem::path AccountCache::SentPath(const std::optional<std::string>& playerId) const {
    std::filesystem::path path = CachePath(playerId);
    // Appends to the file name itself, where the / operator would start a new path component.
    path += ".sent";
    return path;
}

// Each path has one entry in unflushed_, the latest content, so ten fast writes of a file cost
// Flush a single durable one.
Engine::Status AccountCache::Replace(const std::filesystem::path& path, std::string bytes) {
    const Engine::Durability durability = durable_ ? Engine::Durability::Durable : Engine::Durability::Fast;
    if (Engine::Status created = files_.CreateDirectories(folder_); !created) return created;
    if (Engine::Status written = files_.WriteFileAtomic(path, bytes, durability); !written) {
        // The file holds the old bytes or, when only the final sync failed, the new ones. A later flush
        // must write what is there, never older content over newer.
        if (Engine::Result<std::string> now = files_.ReadFile(path)) {
            unflushed_[path] = std::move(*now);
        } else {
            // With the file's content unknown, keeping the earlier entry could let Flush overwrite
            // newer bytes with older ones.
            unflushed_.erase(path);
        }
        return written;
    }
    if (durable_) {
        // A durable write leaves nothing to flush, and an entry left from an earlier fast write
        // would now be stale.
        unflushed_.erase(path);
    } else {
        unflushed_[path] = std::move(bytes);
    }
    return Engine::Status::Success();
}

Engine::Status AccountCache::Write(const std::string& playerId, const CacheView& cache) {
    // A cache file is about as long as the one before it.
    std::string bytes = WriteCache(cache, lastCacheSize_ + lastCacheSize_ / 8);
    // Taken before the bytes are moved away. After a text of 8000 bytes the next write expects
    // 9000; the first one expects 0, the default. All accounts share this guess, which affects
    // speed and not content.
    lastCacheSize_ = bytes.size();
    Engine::Status written = Replace(CachePath(playerId), std::move(bytes));
    if (!written) Warn("Falha no cache: ", written.Error());
    return written;
}

CacheRead AccountCache::Read(const std::string& playerId) {
    const std::filesystem::path path = CachePath(playerId);
    Engine::Result<std::string> text = files_.ReadFile(path);
    if (!text) {
        // Only a file that is surely not there counts as absent; one that is there but cannot be read now
        // may hold the only copy of a change.
        if (!files_.Exists(path)) return {};
        Warn("Cache inválido: ", text.Error());
        return {CacheRead::Kind::Unreadable, std::nullopt};
    }
    Engine::Result<Cache> cache = ReadCache(*text);
    if (!cache) {
        Warn("Cache inválido: ", cache.Error());
        return {CacheRead::Kind::Unreadable, std::nullopt};
    }
    return {CacheRead::Kind::Found, std::move(*cache)};
}

void AccountCache::Delete(const std::string& playerId) {
    const std::filesystem::path path = CachePath(playerId);
    // Dropped before the removal and whatever its outcome, so that Flush cannot recreate a deleted
    // cache.
    unflushed_.erase(path);
    if (Engine::Status removed = files_.Remove(path); !removed)
        Warn("Falha ao arquivar cache antigo: ", removed.Error());
}

Engine::Status AccountCache::Archive(const std::string& playerId, Engine::DateTime utcNow) {
    const std::filesystem::path path = CachePath(playerId);
    std::filesystem::path aside = path;
    aside += ".conflict." + std::to_string(utcNow.Ticks());
    Engine::Status moved = files_.Move(path, aside);
    if (!moved) {
        Warn("Falha ao arquivar conflito: ", moved.Error());
        return moved;
    }
    // Only after the move succeeded: if it fails, the file is still in place and still needs its
    // flush.
    unflushed_.erase(path);
    // The rename is made durable at once: the file aside is the only copy of that change.
    if (Engine::Status synced = files_.SyncDirectory(folder_); !synced)
        Warn("Falha ao arquivar conflito: ", synced.Error());
    // A failed directory sync is only logged, because the file has already moved and reporting a
    // failure would suggest it is still under its old name.
    return Engine::Status::Success();
}

Engine::Status AccountCache::WriteSent(const std::string& playerId, const SentSnapshots& sent) {
    Engine::Status written = Replace(SentPath(playerId), Engine::ToJson(sent));
    if (!written) Warn("Falha no cache: ", written.Error());
    return written;
}

std::optional<SentSnapshots> AccountCache::ReadSent(const std::string& playerId) {
    const std::filesystem::path path = SentPath(playerId);
    Engine::Result<std::string> text = files_.ReadFile(path);
    // Silent, unlike the parse failure below, since having no such file is an ordinary state.
    if (!text) return std::nullopt;
    Engine::Result<SentSnapshots> sent = Engine::FromJson<SentSnapshots>(*text);
    if (!sent) {
        Warn("Cache inválido: ", sent.Error());
        return std::nullopt;
    }
    return std::move(*sent);
}

void AccountCache::RemoveSent(const std::string& playerId) {
    const std::filesystem::path path = SentPath(playerId);
    unflushed_.erase(path);
    if (Engine::Status removed = files_.Remove(path); !removed) Warn("Falha no cache: ", removed.Error());
}

void AccountCache::Flush() {
    // One failing file does not hold up the others; its entry stays for the next Flush. Erasing
    // returns the following iterator, so the loop advances by hand.
    for (auto it = unflushed_.begin(); it != unflushed_.end();) {
        Engine::Status written = files_.WriteFileAtomic(it->first, it->second, Engine::Durability::Durable);
        if (written) {
            it = unflushed_.erase(it);
        } else {
            Warn("Falha no cache: ", written.Error());
            ++it;
        }
    }
}

}  // namespace Velmo::Cloud
