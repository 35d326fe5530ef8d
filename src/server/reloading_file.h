#pragma once

// A content file that operators edit while the server runs. Each read looks at the file's size and time
// of change and reads it again when either moved; a file that no longer reads or breaks a rule is logged
// once and leaves the last good copy in service, so a half-saved edit never empties a live catalogue.
// Without a good copy yet, the record's defaults serve. Safe to read from many threads.

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/json.h"

namespace Velmo::Server {

struct FileStamp {
    bool exists = false;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type changed;
    bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const std::filesystem::path& path);
// The file's text, or nothing with the reason logged under `name`.
std::optional<std::string> ReadContentFile(const std::filesystem::path& path, std::string_view name);
void LogBrokenContent(std::string_view name, const std::vector<std::string>& problems, bool keepsOld);

// Every problem of a file's text: unreadable JSON, unknown keys, then the file's own rules.
template <Engine::Record T>
std::vector<std::string> ReadContent(std::string_view text, T& record,
                                     const std::function<std::vector<std::string>(const T&)>& check) {
    std::vector<std::string> problems;
    for (const Engine::JsonIssue& issue :
         Engine::ReadJsonReportingAll(text, record, {.rejectUnknownKeys = true})) {
        problems.push_back(issue.Describe());
    }
    if (problems.empty() && check) problems = check(record);
    return problems;
}

template <Engine::Record T>
class ReloadingFile {
public:
    using Check = std::function<std::vector<std::string>(const T&)>;

    // `name` is the file as the log names it ("server/live.json").
    ReloadingFile(std::filesystem::path path, std::string name, Check check)
        : path_(std::move(path)),
          name_(std::move(name)),
          check_(std::move(check)),
          current_(std::make_shared<const T>()) {}

    std::shared_ptr<const T> Current() {
        std::lock_guard lock(mutex_);
        const FileStamp stamp = StampOf(path_);
        if (stamp == stamp_) return current_;
        stamp_ = stamp;
        if (!stamp.exists) return current_;
        const std::optional<std::string> text = ReadContentFile(path_, name_);
        if (!text) return current_;
        T record;
        const std::vector<std::string> problems = ReadContent(*text, record, check_);
        if (!problems.empty()) {
            LogBrokenContent(name_, problems, loaded_);
            return current_;
        }
        current_ = std::make_shared<const T>(std::move(record));
        loaded_ = true;
        return current_;
    }

private:
    std::filesystem::path path_;
    std::string name_;
    Check check_;
    std::mutex mutex_;
    FileStamp stamp_;
    std::shared_ptr<const T> current_;
    bool loaded_ = false;
};

}  // namespace Velmo::Server
