/*
 * Picks the folder for the player's data, creates it and restricts its mode, giving up with an
 * error at the first step that fails.
 */
#include "engine/core/data_directory.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <sys/stat.h>

#include "engine/core/file_system.h"

namespace Velmo::Engine {

namespace {

std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name) {
    // An unset, empty or relative value gives nullopt, so the caller moves on to its next choice.
    const char* value = std::getenv(name);
    // The base directory specification says to ignore a relative value.
    if (value == nullptr || value[0] != '/') return std::nullopt;
    return std::filesystem::path(value);
}

}  // namespace

Result<std::filesystem::path> DataDirectory(const std::optional<std::filesystem::path>& overrideDir) {
    std::filesystem::path folder;
    // An empty override counts as none. A relative one is taken as it is, unlike the values from
    // the environment.
    if (overrideDir && !overrideDir->empty()) {
        folder = *overrideDir;
    } else if (auto dataHome = AbsoluteFromEnvironment("XDG_DATA_HOME")) {
        folder = *dataHome / "orvandel";
    } else if (auto home = AbsoluteFromEnvironment("HOME")) {
        folder = *home / ".local" / "share" / "orvandel";
    } else {
        return Fail("no data folder: neither XDG_DATA_HOME nor HOME is set");
    }
    if (Status created = FileSystem::Real().CreateDirectories(folder); !created) return Fail(created.Error());
    // The path is returned only once the mode is set.
    if (::chmod(folder.c_str(), 0700) != 0) {
        return Fail("cannot restrict " + folder.string() + ": " + std::strerror(errno));
    }
    return folder;
}

}  // namespace Velmo::Engine
