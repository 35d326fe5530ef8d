// Runs orvandel-drive on the scripts in tests/play and checks its answers: one JSON line per command,
// each parsing, with the ok values and the elements the script's actions should leave behind.

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <boost/json.hpp>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "support/temp_folder.h"

namespace Velmo::App {
namespace {

namespace json = boost::json;

std::string SourceDir() {
    const char* dir = std::getenv("ORVANDEL_SOURCE_DIR");
    return dir ? dir : ".";
}

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

struct DriverRun {
    int exitStatus = -1;
    std::vector<json::object> answers;
};

// Runs the driver in `folder` on the fixture document, the script given on standard input or as an
// argument; every line it prints must be a JSON object.
DriverRun Drive(const std::string& script, const std::string& folder, const std::string& extraFlags = {},
                bool scriptOnStandardInput = false) {
    const std::string play = SourceDir() + "/tests/play/";
    const std::string scriptPath = Quoted(play + script);
    const std::string command = "cd " + Quoted(folder) + " && " + Quoted(ORVANDEL_DRIVE) + " --document " +
                                Quoted(play + "fixtures/form.xml") + " " + extraFlags + " " +
                                (scriptOnStandardInput ? "< " + scriptPath : scriptPath);
    DriverRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        ADD_FAILURE() << "cannot start the driver";
        return run;
    }
    std::string line;
    std::array<char, 4096> chunk{};
    while (std::fgets(chunk.data(), chunk.size(), pipe)) {
        line += chunk.data();
        if (line.empty() || line.back() != '\n') continue;
        line.pop_back();
        boost::system::error_code error;
        json::value parsed = json::parse(line, error);
        if (error || !parsed.is_object()) {
            ADD_FAILURE() << "not a JSON object: " << line;
        } else {
            run.answers.push_back(std::move(parsed.as_object()));
        }
        line.clear();
    }
    EXPECT_TRUE(line.empty()) << "unterminated line: " << line;
    const int status = pclose(pipe);
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::vector<bool> OkValues(const DriverRun& run) {
    std::vector<bool> oks;
    for (const json::object& answer : run.answers) oks.push_back(answer.at("ok").as_bool());
    return oks;
}

const json::object* Element(const json::object& dump, std::string_view name) {
    for (const json::value& element : dump.at("elements").as_array()) {
        if (element.at("name").as_string() == name) return &element.as_object();
    }
    return nullptr;
}

bool HasClass(const json::object& element, std::string_view name) {
    for (const json::value& c : element.at("classes").as_array()) {
        if (c.as_string() == name) return true;
    }
    return false;
}

TEST(PlayScripts, FormControlsAnswerAsTheToolkitActs) {
    Testing::TempFolder folder;
    const DriverRun run = Drive("form_controls.play", folder.Path().string(), {}, true);
    EXPECT_EQ(run.exitStatus, 0);
    ASSERT_EQ(run.answers.size(), 14u);
    EXPECT_EQ(OkValues(run), std::vector<bool>(14, true));

    const json::object& before = run.answers.front();
    const json::object& after = run.answers.back();
    // Every element reports its whole record, in window pixels at scale 1.
    const json::object* form = Element(before, "form");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->at("kind").as_string(), "element");
    EXPECT_TRUE(HasClass(*form, "panel"));
    EXPECT_DOUBLE_EQ(form->at("width").to_number<double>(), 480.0);
    EXPECT_EQ(Element(before, "locked")->at("enabled").as_bool(), false);
    EXPECT_FALSE(Element(before, "ghost"));  // display: none is not displayed

    EXPECT_FALSE(HasClass(*Element(before, "remember"), "toggle--checked"));
    EXPECT_TRUE(HasClass(*Element(after, "remember"), "toggle--checked"));
    EXPECT_EQ(Element(after, "email")->at("text").as_string(), "nova@exemplo.com");
    // Seven characters typed, seven bullets shown.
    std::string bullets;
    for (int i = 0; i < 7; ++i) bullets += "\xE2\x80\xA2";
    EXPECT_EQ(Element(after, "password")->at("text").as_string(), bullets);
    EXPECT_EQ(Element(after, "region")->at("text").as_string(), "Portugal");

    // The button below the news view's fold was scrolled up into it before the click.
    const auto bottom = [](const json::object& e) {
        return e.at("y").to_number<double>() + e.at("height").to_number<double>();
    };
    EXPECT_GT(bottom(*Element(before, "news-more")), bottom(*Element(before, "news")));
    EXPECT_LE(bottom(*Element(after, "news-more")), bottom(*Element(after, "news")) + 0.01);

    EXPECT_TRUE(run.answers[12].at("save").is_null());
    EXPECT_DOUBLE_EQ(run.answers[8].at("seconds").to_number<double>(), 0.0);
}

TEST(PlayScripts, FailuresAnswerAndTheRunExitsOne) {
    Testing::TempFolder folder;
    const DriverRun run = Drive("failures.play", folder.Path().string());
    EXPECT_EQ(run.exitStatus, 1);
    const std::vector<bool> expected = {false, false, false, true,  false, true,  true,  false, false,
                                        false, false, false, false, false, false, false, false};
    EXPECT_EQ(OkValues(run), expected);
    for (const json::object& answer : run.answers) {
        if (!answer.at("ok").as_bool()) {
            EXPECT_FALSE(answer.at("error").as_string().empty());
        }
    }
    ASSERT_EQ(run.answers.size(), expected.size());
    EXPECT_EQ(run.answers[4].at("error").as_string(), "the target is covered");
    EXPECT_EQ(run.answers[1].at("error").as_string(), "the target is disabled");
}

// Width and height from a PNG's header, or zeros when the file is no PNG.
std::pair<std::uint32_t, std::uint32_t> PngSize(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::array<unsigned char, 24> header{};
    file.read(reinterpret_cast<char*>(header.data()), header.size());
    if (!file || header[1] != 'P' || header[2] != 'N' || header[3] != 'G') return {0, 0};
    const auto word = [&header](std::size_t at) {
        return std::uint32_t{header[at]} << 24 | std::uint32_t{header[at + 1]} << 16 |
               std::uint32_t{header[at + 2]} << 8 | std::uint32_t{header[at + 3]};
    };
    return {word(16), word(20)};
}

TEST(PlayScripts, ShotsAreTheWindowsSize) {
    for (const auto& [width, height] : {std::pair{1600u, 900u}, {1280u, 720u}, {2400u, 1080u}}) {
        Testing::TempFolder folder;
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        const DriverRun run = Drive("shot.play", folder.Path().string(), "--size " + size);
        EXPECT_EQ(run.exitStatus, 0) << size;
        EXPECT_EQ(OkValues(run), std::vector<bool>(4, true)) << size;
        EXPECT_EQ(PngSize(folder / "form.png"), std::pair(width, height)) << size;
        // ORVANDEL_KEEP_SHOTS=DIR keeps them for looking at.
        if (const char* keep = std::getenv("ORVANDEL_KEEP_SHOTS")) {
            std::filesystem::copy_file(folder / "form.png",
                                       std::filesystem::path(keep) / ("form-" + size + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
}

// The whole game on a fresh data folder, with its own local server: sign-up, the first hero, a run played
// by hand and then by the automatic battle, and the report back in the lobby. Any warning or error in the
// log fails it, as in every other test.
TEST(PlayScripts, FirstSessionPlaysFromSignUpToTheRunReport) {
    Testing::TempFolder folder;
    const std::string play = SourceDir() + "/tests/play/";
    const std::string log = (folder / "log.txt").string();
    const std::string command = "cd " + Quoted(folder.Path().string()) + " && " + Quoted(ORVANDEL_DRIVE) +
                                " --seed 7 --data-dir data --content " + Quoted(SourceDir() + "/content") +
                                " " + Quoted(play + "first_run.play") + " 2> " + Quoted(log);
    DriverRun run;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_TRUE(pipe);
    std::array<char, 65536> chunk{};
    std::string out;
    while (std::fgets(chunk.data(), chunk.size(), pipe)) out += chunk.data();
    const int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;

    std::size_t start = 0;
    while (start < out.size()) {
        const std::size_t end = out.find('\n', start);
        const std::string line =
            out.substr(start, end == std::string::npos ? std::string::npos : end - start);
        start = end == std::string::npos ? out.size() : end + 1;
        boost::system::error_code error;
        json::value parsed = json::parse(line, error);
        ASSERT_FALSE(error) << line;
        run.answers.push_back(std::move(parsed.as_object()));
    }
    ASSERT_GE(run.answers.size(), 2u);
    EXPECT_EQ(OkValues(run), std::vector<bool>(run.answers.size(), true));
    const json::object* heading = nullptr;
    for (const json::value& element : run.answers[run.answers.size() - 2].at("elements").as_array()) {
        if (element.at("text").as_string() == "RELATÓRIO DA FENDA") heading = &element.as_object();
    }
    EXPECT_TRUE(heading) << "the report is not on show in the lobby";
    const json::object& save = run.answers.back().at("save").as_object();
    EXPECT_FALSE(save.at("accountId").as_string().empty());
    for (const char* shot : {"start-hero.png", "lobby.png", "combat.png", "report.png"}) {
        EXPECT_EQ(PngSize(folder / shot), std::pair(1600u, 900u)) << shot;
    }

    std::ifstream logFile(log);
    std::string logLine;
    while (std::getline(logFile, logLine)) {
        EXPECT_NE(logLine.rfind("warning:", 0), 0u) << logLine;
        EXPECT_NE(logLine.rfind("error:", 0), 0u) << logLine;
    }
}

}  // namespace
}  // namespace Velmo::App
