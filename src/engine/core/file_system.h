#pragma once

// The files of the game, reached through a small interface so that a test can fail any step of a write.
//
// WriteFileAtomic is built here from the primitive operations: it writes a temporary beside the target,
// moves it over the target and, when durable, syncs the folder. Any implementation, a faulty one included,
// therefore keeps the promise that a failed write leaves the old file whole. Files are created readable by
// their owner alone (0600), folders 0700.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/result.h"

namespace Velmo::Engine {

enum class Durability {
    // Survives a crash of the game, not necessarily of the machine.
    Fast,
    // Synced to the disk before the call returns: the file and the folder entry both.
    Durable,
};

class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual bool Exists(const std::filesystem::path& path) = 0;
    virtual Result<std::string> ReadFile(const std::filesystem::path& path) = 0;
    // Creates a file that must not exist yet, with the given bytes; synced when durable.
    virtual Status WriteNewFile(const std::filesystem::path& path, std::string_view bytes,
                                Durability durability) = 0;
    // Removes a file or an empty folder; a missing one is no failure.
    virtual Status Remove(const std::filesystem::path& path) = 0;
    // Renames, replacing the target atomically.
    virtual Status Move(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // Creates the folder and any missing parents.
    virtual Status CreateDirectories(const std::filesystem::path& path) = 0;
    // Makes the folder's entries (a rename into it) durable.
    virtual Status SyncDirectory(const std::filesystem::path& path) = 0;

    // Replaces the file's content whole or not at all.
    Status WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes, Durability durability);

    // The machine's own files.
    static FileSystem& Real();
};

}  // namespace Velmo::Engine
