#pragma once

// The log as the monkey keeps it while it plays: the game and the server log from threads of their own,
// so every line is counted under a lock. Warnings and errors are counted by text for the report, and the
// last lines of every level are kept for a finding.

#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace Velmo::Monkey {

class MonkeyLog final : public Engine::LogSink {
public:
    void Write(Engine::LogLevel level, std::string_view message) override;
    // "COUNT × [level] text" of each distinct warning and error.
    std::vector<std::string> Counted();
    std::vector<std::string> Recent();

private:
    static constexpr std::size_t kRecentLines = 15;
    std::mutex mutex_;
    std::map<std::string, int> counts_;
    std::deque<std::string> recent_;
};

}  // namespace Velmo::Monkey
