/*
 * Formats each line before taking the lock, then counts and queues it; both readers return copies
 * made under the same lock.
 */
#include "monkey_log.h"

#include <fmt/format.h>

namespace Velmo::Monkey {

void MonkeyLog::Write(Engine::LogLevel level, std::string_view message) {
    // Messages of one level that share their first 200 bytes are counted as the same line.
    std::string line = fmt::format("[{}] {}", Engine::Log::LevelName(level), message.substr(0, 200));
    std::lock_guard lock(mutex_);
    if (level != Engine::LogLevel::Info) ++counts_[line];
    recent_.push_back(std::move(line));
    if (recent_.size() > kRecentLines) recent_.pop_front();
}

std::vector<std::string> MonkeyLog::Counted() {
    std::lock_guard lock(mutex_);
    std::vector<std::string> lines;
    for (const auto& [line, count] : counts_) lines.push_back(fmt::format("{} × {}", count, line));
    return lines;
}

std::vector<std::string> MonkeyLog::Recent() {
    std::lock_guard lock(mutex_);
    return {recent_.begin(), recent_.end()};
}

}  // namespace Velmo::Monkey
