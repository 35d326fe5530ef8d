/*
 * Starts the driver through a shell pipe, turns each line it prints into a JSON object, and gives
 * tests small lookups over those objects. PlayGame builds the command line and hands it to
 * ReadAnswers, then reads the log that the same command wrote. The lookups return pointers into
 * the run or dump they were given, so that object must outlive them and stay unchanged. Missing
 * keys make the `at` calls throw, which fails the test.
 */
#include "game_run.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>
#include <sys/wait.h>

namespace Velmo::App {

namespace json = boost::json;

std::string SourceDir() {
    const char* dir = std::getenv("ORVANDEL_SOURCE_DIR");
    return dir ? dir : ".";
}

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

DriverRun ReadAnswers(const std::string& command) {
    DriverRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        ADD_FAILURE() << "cannot start the driver";
        return run;
    }
    std::string line;
    std::array<char, 4096> chunk{};
    // A read holds at most 4095 characters, so a long answer arrives in pieces: 10,000 bytes come
    // as 4095, 4095 and 1810. Parsing waits for the newline that ends the last piece.
    while (std::fgets(chunk.data(), chunk.size(), pipe)) {
        line += chunk.data();
        if (line.empty() || line.back() != '\n') continue;
        line.pop_back();
        boost::system::error_code error;
        json::value parsed = json::parse(line, error);
        if (error || !parsed.is_object()) {
            // A bad line fails the test but reading goes on, so the driver is still drained and
            // its exit status collected.
            ADD_FAILURE() << "not a JSON object: " << line;
        } else {
            run.answers.push_back(std::move(parsed.as_object()));
        }
        line.clear();
    }
    // Text left here had no final newline and was never parsed.
    EXPECT_TRUE(line.empty()) << "unterminated line: " << line;
    const int status = pclose(pipe);
    // Stays -1 when the shell did not exit normally, so it cannot pass for a clean 0.
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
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

GameRun PlayGame(const std::string& script, const Testing::TempFolder& folder,
                 const std::string& extraFlags) {
    // Named by the script's file name alone: "live/speed.play" logs to "speed.play.log". Playing a
    // script again in the same folder overwrites its log, so the warnings are those of the latest
    // run.
    const std::string log = (folder / (std::filesystem::path(script).filename().string() + ".log")).string();
    // A script may play another content folder; the source tree's is the default.
    const std::string content = extraFlags.find("--content") == std::string::npos
                                    ? " --content " + Quoted(SourceDir() + "/content")
                                    : "";
    // The `&&` keeps the driver from running if the folder cannot be entered. Only stderr goes to
    // the log; stdout stays on the pipe for the answers.
    const std::string command = "cd " + Quoted(folder.Path().string()) + " && " + Quoted(ORVANDEL_DRIVE) +
                                " --seed 7 --data-dir data" + content + " " + extraFlags + " " +
                                Quoted(SourceDir() + "/tests/play/" + script) + " 2> " + Quoted(log);
    GameRun run;
    // Assigns just the base part, leaving `warnings` to be filled from the log.
    static_cast<DriverRun&>(run) = ReadAnswers(command);
    std::ifstream logFile(log);
    for (std::string line; std::getline(logFile, line);) {
        if (line.starts_with("warning:") || line.starts_with("error:")) run.warnings.push_back(line);
    }
    return run;
}

void ExpectClean(const GameRun& run, const std::string& script) {
    EXPECT_EQ(run.exitStatus, 0) << script;
    // Leaves this function only; the calling test goes on, so it must check sizes itself before
    // indexing.
    ASSERT_FALSE(run.answers.empty()) << script;
    for (std::size_t i = 0; i < run.answers.size(); ++i) {
        EXPECT_TRUE(run.answers[i].at("ok").as_bool()) << script << " answer " << i << ": " << run.answers[i];
    }
    EXPECT_EQ(run.warnings, std::vector<std::string>{}) << script;
}

std::vector<const json::object*> AnswersWith(const DriverRun& run, std::string_view key) {
    std::vector<const json::object*> found;
    for (const json::object& answer : run.answers) {
        if (answer.contains(key)) found.push_back(&answer);
    }
    return found;
}

std::string TextOf(const json::object& dump, std::string_view name) {
    const json::object* element = Element(dump, name);
    return element ? std::string(element->at("text").as_string()) : "(not displayed)";
}

bool Shows(const json::object& dump, std::string_view text) {
    for (const json::value& element : dump.at("elements").as_array()) {
        if (element.at("text").as_string() == text) return true;
    }
    return false;
}

}  // namespace Velmo::App
