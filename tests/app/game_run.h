#pragma once

// Runs orvandel-drive from a test: its answers, one JSON object a command, and the game's log; and the
// questions tests ask of a dump. ORVANDEL_DRIVE names the driver, ORVANDEL_SOURCE_DIR the source tree.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json.hpp>

#include "support/temp_folder.h"

namespace Velmo::App {

std::string SourceDir();
// Quoted for the shell.
std::string Quoted(const std::string& text);

struct DriverRun {
    int exitStatus = -1;
    std::vector<boost::json::object> answers;
};

// Runs a driver command line; every line it prints must be a JSON object.
DriverRun ReadAnswers(const std::string& command);

// The whole game, with its own local server unless a manifest is given, in `folder`: the data folder is
// `folder/data`, so a second run on the same folder is the same device coming back. The log goes to a file
// of its own for each script.
struct GameRun : DriverRun {
    std::vector<std::string> warnings;  // the log's warning and error lines
};
// `script` is a path under tests/play.
GameRun PlayGame(const std::string& script, const Testing::TempFolder& folder,
                 const std::string& extraFlags = {});

// A run of the game that went as its script meant: every command answered ok and nothing was logged
// beyond the info lines.
void ExpectClean(const GameRun& run, const std::string& script);

// The answers that carry `key` ("elements" for dumps, "save" for saves), in the script's order.
std::vector<const boost::json::object*> AnswersWith(const DriverRun& run, std::string_view key);

// An element of a dump by name; null when not displayed.
const boost::json::object* Element(const boost::json::object& dump, std::string_view name);
bool HasClass(const boost::json::object& element, std::string_view name);
// An element's text by name, or "(not displayed)".
std::string TextOf(const boost::json::object& dump, std::string_view name);
// Whether a displayed element's whole text is `text`.
bool Shows(const boost::json::object& dump, std::string_view text);

}  // namespace Velmo::App
