#pragma once

// A file system that fails on request, for tests anywhere in the code: the Nth operation from now, every
// operation from the Nth on, or every operation of one kind. A failed new file is left half written, as a
// full disk would leave it, so that the cleanup after it is tested too.

#include <optional>
#include <set>

#include "engine/core/file_system.h"

namespace Velmo::Engine {

enum class FileOperation { Exists, ReadFile, WriteNewFile, Remove, Move, CreateDirectories, SyncDirectory };

class FaultyFileSystem final : public FileSystem {
public:
    explicit FaultyFileSystem(FileSystem& inner) : inner_(inner) {}

    // Fails the operation numbered `number`, counting from 1 from now; with `andAfter` every later one too.
    void FailOperation(int number, bool andAfter = false);
    void FailEvery(FileOperation kind);
    // Fails nothing more and forgets the count.
    void Heal();

    // Operations since the last FailOperation or Heal.
    int OperationCount() const { return count_; }
    int FailureCount() const { return failures_; }

    bool Exists(const std::filesystem::path& path) override;
    Result<std::string> ReadFile(const std::filesystem::path& path) override;
    Status WriteNewFile(const std::filesystem::path& path, std::string_view bytes,
                        Durability durability) override;
    Status Remove(const std::filesystem::path& path) override;
    Status Move(const std::filesystem::path& from, const std::filesystem::path& to) override;
    Status CreateDirectories(const std::filesystem::path& path) override;
    Status SyncDirectory(const std::filesystem::path& path) override;

private:
    bool ShouldFail(FileOperation kind);

    FileSystem& inner_;
    std::optional<int> failAt_;
    bool andAfter_ = false;
    std::set<FileOperation> failKinds_;
    int count_ = 0;
    int failures_ = 0;
};

}  // namespace Velmo::Engine
