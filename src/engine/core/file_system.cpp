/*
 * Implements the file operations on POSIX calls and builds the atomic write on top of them. A
 * failed call becomes a Failure that carries the action, the path and the system's error text, and
 * descriptors are closed by their owner object on every return. WriteFileAtomic depends on its
 * order: the temporary is complete, and synced if durable, before the rename makes it visible, and
 * the folder is synced only after that.
 */
#include "engine/core/file_system.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Velmo::Engine {

namespace {

// The error number comes in by value, read at the call, because building the message or closing a
// descriptor could change errno.
Failure SystemFailure(std::string_view what, const std::filesystem::path& path, int error) {
    return Fail(std::string(what) + " " + path.string() + ": " + std::strerror(error));
}

// Closes a descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor number twice, and by then the number might belong to
    // another file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // Closes now, reporting the error that a deferred write may only show here.
    int Close() {
        const int result = ::close(fd_);
        // Cleared even if close failed, so that the destructor does not close the number again.
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

class RealFileSystem final : public FileSystem {
public:
    bool Exists(const std::filesystem::path& path) override {
        std::error_code error;
        // The error_code overload does not throw for a failed lookup; it returns false, so a path
        // that cannot be examined counts as missing.
        return std::filesystem::exists(path, error);
    }

    Result<std::string> ReadFile(const std::filesystem::path& path) override {
        Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
        if (!file.Valid()) return SystemFailure("cannot open", path, errno);
        std::string bytes;
        char buffer[1 << 16];
        for (;;) {
            // A read may return fewer bytes than asked for, so only a count of 0 marks the end of
            // the file.
            const ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
            if (count == 0) break;
            if (count < 0) {
                // The signal came before any byte was transferred, so repeating the call loses
                // nothing.
                if (errno == EINTR) continue;
                return SystemFailure("cannot read", path, errno);
            }
            bytes.append(buffer, static_cast<std::size_t>(count));
        }
        return bytes;
    }

    Status WriteNewFile(const std::filesystem::path& path, std::string_view bytes,
                        Durability durability) override {
        // O_EXCL makes creation fail if the name is already taken, so existing content is never
        // truncated or overwritten here.
        Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (!file.Valid()) return SystemFailure("cannot create", path, errno);
        while (!bytes.empty()) {
            const ssize_t count = ::write(file.Get(), bytes.data(), bytes.size());
            if (count < 0) {
                if (errno == EINTR) continue;
                // The partly written file stays behind on this and the later failures;
                // WriteFileAtomic removes it.
                return SystemFailure("cannot write", path, errno);
            }
            // write may accept only part of the data: if 4096 of 10000 bytes went out, the next
            // round offers the remaining 5904.
            bytes.remove_prefix(static_cast<std::size_t>(count));
        }
        if (durability == Durability::Durable && ::fsync(file.Get()) != 0) {
            return SystemFailure("cannot sync", path, errno);
        }
        if (file.Close() != 0) return SystemFailure("cannot write", path, errno);
        return Status::Success();
    }

    Status Remove(const std::filesystem::path& path) override {
        std::error_code error;
        std::filesystem::remove(path, error);
        if (error) return SystemFailure("cannot remove", path, error.value());
        return Status::Success();
    }

    Status Move(const std::filesystem::path& from, const std::filesystem::path& to) override {
        // rename works only within one file system, which is one reason the temporary is made in
        // the target's own folder.
        if (::rename(from.c_str(), to.c_str()) != 0) return SystemFailure("cannot move to", to, errno);
        return Status::Success();
    }

    Status CreateDirectories(const std::filesystem::path& path) override {
        // Mostly the folder is there already, which one look tells.
        struct stat status {};
        if (::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) return Status::Success();
        std::filesystem::path at;
        // Builds the path up one part at a time: "a/b/c" tries "a", "a/b" and "a/b/c". For an
        // absolute path the first part is the root, which is skipped.
        for (const std::filesystem::path& part : path) {
            at /= part;
            if (at == at.root_path() || ::mkdir(at.c_str(), 0700) == 0) continue;
            // Saved at once, since the is_directory check below may overwrite errno.
            const int error = errno;
            std::error_code ignored;
            // An existing parent ends up here, as does a folder that another process created after
            // the stat above.
            if (error == EEXIST && std::filesystem::is_directory(at, ignored)) continue;
            // EEXIST at this point means that something other than a folder has the name, so "not
            // a directory" is reported instead of "file exists".
            return SystemFailure("cannot create folder", at, error == EEXIST ? ENOTDIR : error);
        }
        return Status::Success();
    }

    Status SyncDirectory(const std::filesystem::path& path) override {
        Descriptor folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!folder.Valid()) return SystemFailure("cannot open folder", path, errno);
        if (::fsync(folder.Get()) != 0) return SystemFailure("cannot sync folder", path, errno);
        return Status::Success();
    }
};

std::filesystem::path TemporaryBeside(const std::filesystem::path& path) {
    static std::atomic<unsigned> counter{0};
    std::filesystem::path temporary = path;
    // The process id separates running processes and the atomic counter separates threads and
    // repeated calls. In process 4711 the first temporary for "save.json" is
    // "save.json.tmp-4711-0".
    temporary += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
    return temporary;
}

}  // namespace

Status FileSystem::WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes,
                                   Durability durability) {
    const std::filesystem::path temporary = TemporaryBeside(path);
    // The result of the cleanup is dropped so that the caller sees the error that stopped the
    // write.
    if (Status written = WriteNewFile(temporary, bytes, durability); !written) {
        (void)Remove(temporary);
        return written;
    }
    if (Status moved = Move(temporary, path); !moved) {
        (void)Remove(temporary);
        return moved;
    }
    // The target already holds the new bytes here; the sync makes the rename itself last through a
    // crash of the machine.
    if (durability == Durability::Durable) {
        std::filesystem::path folder = path.parent_path();
        // A bare name such as "save.json" has an empty parent path, which open would reject; its
        // folder is the current one.
        if (folder.empty()) folder = ".";
        return SyncDirectory(folder);
    }
    return Status::Success();
}

FileSystem& FileSystem::Real() {
    static RealFileSystem real;
    return real;
}

}  // namespace Velmo::Engine
