/*
 * Keeps a private copy of the content tree and the parsed live file in memory. Edits touch only
 * the memory until Write() replaces the file, so a test must write before it starts the next run.
 * The time helpers share one UTC formatter.
 */
#include "live_content.h"

#include <ctime>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "game_run.h"

namespace Velmo::App {

namespace json = boost::json;

namespace {

std::filesystem::path LiveFile(const std::filesystem::path& root) { return root / "server" / "live.json"; }

std::string Formatted(std::chrono::system_clock::time_point moment, const char* format) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    // UTC keeps the text independent of the machine's time zone.
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    // The length comes from strftime, which returns 0 if the text does not fit, giving an empty
    // string. The longer format used here needs 20 characters and a terminator.
    return std::string(text, std::strftime(text, sizeof text, format, &utc));
}

}  // namespace

// Throws if the folder already holds a copied content tree, since existing files are not
// overwritten.
LiveContent::LiveContent(const Testing::TempFolder& folder) : root_(folder / "content") {
    std::filesystem::copy(SourceDir() + "/content", root_, std::filesystem::copy_options::recursive);
    std::ifstream file(LiveFile(root_));
    const std::string text(std::istreambuf_iterator<char>(file), {});
    live_ = json::parse(text).as_object();
}

void LiveContent::Write() const {
    std::ofstream file(LiveFile(root_), std::ios::trunc);
    file << json::serialize(live_);
    EXPECT_TRUE(file.good()) << "cannot write " << LiveFile(root_);
}

bool LiveContent::Withdraw(std::string_view kind, std::string_view slug) {
    json::array& entries = live_.at("entries").as_array();
    const std::size_t before = entries.size();
    for (auto entry = entries.begin(); entry != entries.end();) {
        // Erasing yields the next entry, so the iterator advances only when nothing was removed.
        const json::object& e = entry->as_object();
        if (e.at("kind").as_string() == kind && e.at("slug").as_string() == slug)
            entry = entries.erase(entry);
        else
            ++entry;
    }
    return entries.size() != before;
}

std::string IsoUtc(std::chrono::system_clock::time_point moment) {
    return Formatted(moment, "%Y-%m-%dT%H:%M:%SZ");
}

// Seconds are dropped, not rounded: 22:10:45 shows as 22:10.
std::string BannerTime(std::chrono::system_clock::time_point moment) {
    return Formatted(moment, "%d/%m %H:%M");
}

}  // namespace Velmo::App
