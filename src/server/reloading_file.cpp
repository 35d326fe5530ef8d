/*
 * Supplies the steps a ReloadingFile takes around its parsing: stamping the file to notice a
 * change, reading its text, and logging why new content was turned down.
 */
#include "server/reloading_file.h"

#include "engine/core/file_system.h"
#include "engine/core/log.h"

namespace Velmo::Server {

FileStamp StampOf(const std::filesystem::path& path) {
    std::error_code error;
    FileStamp stamp;
    stamp.size = std::filesystem::file_size(path, error);
    if (error) return FileStamp{};
    stamp.changed = std::filesystem::last_write_time(path, error);
    // The size is already filled in here, so a fresh stamp is returned instead: every failure
    // gives the same value, and a file that stays missing compares equal at the next look.
    if (error) return FileStamp{};
    stamp.exists = true;
    return stamp;
}

std::optional<std::string> ReadContentFile(const std::filesystem::path& path, std::string_view name) {
    auto text = Engine::FileSystem::Real().ReadFile(path);
    if (!text) {
        Engine::Log::Error("[Server] " + std::string(name) + ": " + text.Error());
        return std::nullopt;
    }
    return std::move(text).Value();
}

void LogBrokenContent(std::string_view name, const std::vector<std::string>& problems, bool keepsOld) {
    for (const std::string& problem : problems)
        Engine::Log::Error("[Server] " + std::string(name) + ": " + problem);
    Engine::Log::Error("[Server] " + std::string(name) + " is broken; " +
                       (keepsOld ? "the last good copy stays in service" : "nothing of it is served"));
}

}  // namespace Velmo::Server
