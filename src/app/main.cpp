#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include <CLI/CLI.hpp>

#include "app/content/content_check.h"
#include "app/content/content_folder.h"
#include "app/game_settings.h"

namespace {

// Empty when the working directory is gone.
std::filesystem::path CurrentFolder() {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::current_path(error);
    return error ? std::filesystem::path() : folder;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Orvandel"};
    Velmo::App::GameSettings settings;
    Velmo::App::AddGameFlags(app, settings, "orvandel");
    CLI11_PARSE(app, argc, argv);

    std::optional<std::filesystem::path> givenContent;
    if (!settings.contentDirectory.empty()) givenContent = settings.contentDirectory;
    const auto content = Velmo::App::FindContentFolder(
        givenContent, {Velmo::App::ExecutablePath().parent_path(), CurrentFolder()});
    if (!content) {
        std::fprintf(stderr, "orvandel: %s\n", content.Error().c_str());
        return 1;
    }
    if (settings.checkContent) return Velmo::App::CheckContent(*content);

    std::fprintf(stderr, "orvandel: the game's screens are not built yet.\n");
    return 1;
}
