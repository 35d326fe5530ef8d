#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include <CLI/CLI.hpp>

#include "app/content/content_check.h"
#include "app/content/content_folder.h"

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
    app.set_version_flag("--version", std::string("orvandel ") + ORVANDEL_VERSION);
    std::string dataDir;
    std::string contentDir;
    std::string manifest;
    std::string size;
    bool checkContent = false;
    app.add_option("--data-dir", dataDir, "Folder for saves and preferences");
    app.add_option("--content", contentDir, "Folder of the game's content");
    app.add_option("--manifest", manifest, "Address of the endpoint manifest");
    app.add_option("--size", size, "Window size as WxH");
    app.add_flag("--check-content", checkContent, "Validate all content and exit");
    CLI11_PARSE(app, argc, argv);

    std::optional<std::filesystem::path> givenContent;
    if (!contentDir.empty()) givenContent = contentDir;
    const auto content = Velmo::App::FindContentFolder(
        givenContent, {Velmo::App::ExecutablePath().parent_path(), CurrentFolder()});
    if (!content) {
        std::fprintf(stderr, "orvandel: %s\n", content.Error().c_str());
        return 1;
    }
    if (checkContent) return Velmo::App::CheckContent(*content);

    std::fprintf(stderr, "orvandel: the game's screens are not built yet.\n");
    return 1;
}
