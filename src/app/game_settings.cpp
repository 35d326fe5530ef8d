/*
 * Binds the command-line flags to the fields of one GameSettings, which CLI11 fills during the
 * parse, so that object must outlive it.
 */
#include "app/game_settings.h"

#include <CLI/CLI.hpp>

namespace Velmo::App {

void AddGameFlags(CLI::App& app, GameSettings& settings, const std::string& program) {
    app.set_version_flag("--version", program + " " + ORVANDEL_VERSION);
    app.add_option("--data-dir", settings.dataDirectory, "Folder for saves and preferences");
    app.add_option("--content", settings.contentDirectory, "Folder of the game's content");
    app.add_option("--manifest", settings.manifestUrl, "Address of the endpoint manifest");
    app.add_option_function<std::string>(
           "--size",
           [&settings](const std::string& text) {
               // Parsing the size inside the callback makes unreadable text fail like any other
               // bad flag, and windowSize then keeps its earlier value.
               auto size = Engine::ParseWindowSize(text);
               if (!size) throw CLI::ValidationError("--size", size.Error());
               settings.windowSize = *size;
           },
           "Window size as WxH (default 1600x900)")
        ->type_name("WxH");
    app.add_flag("--check-content", settings.checkContent, "Validate all content and exit");
}

}  // namespace Velmo::App
