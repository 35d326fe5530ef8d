#pragma once

// What the game is started with: the flags of the command line, shared by the game and the test driver
// so both read them alike.

#include <string>

#include "engine/desktop/window_size.h"

namespace CLI {
class App;
}

namespace Velmo::App {

struct GameSettings {
    std::string dataDirectory;
    std::string contentDirectory;
    // The endpoint manifest's address; empty: the local server's.
    std::string manifestUrl;
    Engine::WindowSize windowSize{1600, 900};
    bool checkContent = false;
};

// --data-dir, --content, --manifest, --size WxH, --check-content and --version (printing `program` and
// the version). A size that does not read fails the parse.
void AddGameFlags(CLI::App& app, GameSettings& settings, const std::string& program);

}  // namespace Velmo::App
