#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>

#include <CLI/CLI.hpp>
#include <pthread.h>

#include "server/local_server.h"

// orvandel-server --data-dir DIR [--content DIR] [--port N]: the local server alone. It prints its manifest
// address on the first line of standard output and serves until interrupted or terminated.
int main(int argc, char** argv) {
    CLI::App app{"Orvandel local server"};
    std::string dataDirectory;
    std::string contentDirectory;
    int port = 0;
    app.add_option("--data-dir", dataDirectory, "Folder of the server's accounts and saves")->required();
    app.add_option("--content", contentDirectory,
                   "The game's content folder, for its server missions and live content")
        ->check(CLI::ExistingDirectory);
    app.add_option("--port", port, "Loopback port to listen on; 0 takes any free one")
        ->check(CLI::Range(0, 65535));
    CLI11_PARSE(app, argc, argv);

    // Blocked before the server's threads start, so that they inherit the mask and only sigwait sees these.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    auto server = Velmo::Server::LocalServer::Start(
        {.dataDirectory = dataDirectory, .contentDirectory = contentDirectory, .port = port});
    if (!server) {
        std::fprintf(stderr, "orvandel-server: %s\n", server.Error().c_str());
        return 1;
    }
    std::printf("%s\n", (*server)->ManifestUrl().c_str());
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
    (*server)->Stop();
    return 0;
}
