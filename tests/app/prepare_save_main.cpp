// prepare-save DATA_DIR USERNAME OVERLAY.json: lays the overlay over the account's save on the game's local
// server in DATA_DIR, as the next version. The game must not be running on that folder.

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "prepared_save.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: prepare-save DATA_DIR USERNAME OVERLAY.json\n";
        return 2;
    }
    std::ifstream file(argv[3]);
    if (!file) {
        std::cerr << "prepare-save: cannot read " << argv[3] << '\n';
        return 1;
    }
    const std::string overlay(std::istreambuf_iterator<char>(file), {});
    const Velmo::Engine::Status status = Velmo::App::OverlayStoredSave(argv[1], argv[2], overlay);
    if (!status) {
        std::cerr << "prepare-save: " << status.Error() << '\n';
        return 1;
    }
    return 0;
}
