/*
 * Stands in front of another file system and decides, call by call, whether an operation is passed
 * on or fails. Each override first asks ShouldFail, which numbers the call and checks it against
 * the armed number and the armed kinds. WriteFileAtomic of the base class runs through these
 * overrides, so its steps take numbers too: in a fast one WriteNewFile is 1 and Move is 2.
 */
#include "engine/core/faulty_file_system.h"

namespace Velmo::Engine {

namespace {

Failure Injected() { return Fail("injected file system failure"); }

}  // namespace

// Restarts the numbering but leaves the kinds armed by FailEvery in force.
void FaultyFileSystem::FailOperation(int number, bool andAfter) {
    failAt_ = number;
    andAfter_ = andAfter;
    count_ = 0;
}

void FaultyFileSystem::FailEvery(FileOperation kind) { failKinds_.insert(kind); }

void FaultyFileSystem::Heal() {
    failAt_.reset();
    andAfter_ = false;
    failKinds_.clear();
    count_ = 0;
}

bool FaultyFileSystem::ShouldFail(FileOperation kind) {
    ++count_;
    // The count has already gone up, so the first call is number 1. After FailOperation(2), call 2
    // fails and call 3 passes; with andAfter, call 3 fails as well.
    const bool fail =
        failKinds_.count(kind) != 0 || (failAt_ && (count_ == *failAt_ || (andAfter_ && count_ > *failAt_)));
    if (fail) ++failures_;
    return fail;
}

bool FaultyFileSystem::Exists(const std::filesystem::path& path) {
    // There is no error to return here, so an injected failure looks like a missing file.
    return !ShouldFail(FileOperation::Exists) && inner_.Exists(path);
}

Result<std::string> FaultyFileSystem::ReadFile(const std::filesystem::path& path) {
    if (ShouldFail(FileOperation::ReadFile)) return Injected();
    return inner_.ReadFile(path);
}

Status FaultyFileSystem::WriteNewFile(const std::filesystem::path& path, std::string_view bytes,
                                      Durability durability) {
    // Five bytes leave a file of two, and a single byte leaves an empty one.
    if (ShouldFail(FileOperation::WriteNewFile)) {
        (void)inner_.WriteNewFile(path, bytes.substr(0, bytes.size() / 2), Durability::Fast);
        return Injected();
    }
    return inner_.WriteNewFile(path, bytes, durability);
}

Status FaultyFileSystem::Remove(const std::filesystem::path& path) {
    if (ShouldFail(FileOperation::Remove)) return Injected();
    return inner_.Remove(path);
}

Status FaultyFileSystem::Move(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (ShouldFail(FileOperation::Move)) return Injected();
    return inner_.Move(from, to);
}

Status FaultyFileSystem::CreateDirectories(const std::filesystem::path& path) {
    if (ShouldFail(FileOperation::CreateDirectories)) return Injected();
    return inner_.CreateDirectories(path);
}

Status FaultyFileSystem::SyncDirectory(const std::filesystem::path& path) {
    if (ShouldFail(FileOperation::SyncDirectory)) return Injected();
    return inner_.SyncDirectory(path);
}

}  // namespace Velmo::Engine
