#pragma once

// A copy of the game's content in a test's folder, whose live operations file (server/live.json) the test
// rewrites between sessions, as an operator would edit it on a running server. Runs play it with Flag().

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include <boost/json.hpp>

#include "support/temp_folder.h"

namespace Velmo::App {

class LiveContent {
public:
    explicit LiveContent(const Testing::TempFolder& folder);

    // The file as last written; change it, then Write().
    boost::json::object& Live() { return live_; }
    void Write() const;
    // Drops the entries of that kind and slug; false when there was none.
    bool Withdraw(std::string_view kind, std::string_view slug);

    // For PlayGame: the runs start in the test's folder.
    static std::string Flag() { return "--content content"; }

private:
    std::filesystem::path root_;
    boost::json::object live_;
};

// A moment in UTC as the live file writes it ("2026-12-29T22:10:00Z"), and as the lobby's banner shows it
// ("29/12 22:10").
std::string IsoUtc(std::chrono::system_clock::time_point moment);
std::string BannerTime(std::chrono::system_clock::time_point moment);

}  // namespace Velmo::App
