#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

#include "app/game_settings.h"

int main(int argc, char** argv) {
    CLI::App app{"Orvandel"};
    Velmo::App::GameSettings settings;
    Velmo::App::AddGameFlags(app, settings, "orvandel");
    CLI11_PARSE(app, argc, argv);

    std::fprintf(stderr, "orvandel: the game's screens are not built yet.\n");
    return 1;
}
