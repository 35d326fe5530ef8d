#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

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

    std::fprintf(stderr, "orvandel: the game's screens are not built yet.\n");
    return 1;
}
