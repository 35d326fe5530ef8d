// orvandel-drive: the game without a window, played by a script on a virtual clock. See driver.h for the
// commands; each gets one line of JSON on standard output, and the log goes to standard error.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "app/app_host.h"
#include "app/drive/driver.h"
#include "app/frame_clock.h"
#include "app/game_assembly.h"
#include "app/game_settings.h"
#include "engine/core/random.h"
#include "engine/desktop/memory_notifier.h"
#include "engine/desktop/memory_vault.h"
#include "engine/graphics/canvas.h"
#include "engine/net/curl_http_client.h"
#include "engine/ui/document_preview.h"

namespace {

using namespace Velmo;

// The one document shown at its own pixel size in place of the game; its images come from the content
// folder when one is named, else from the document's own folder.
Engine::Status ShowDocument(App::AppHost& host, const std::filesystem::path& path,
                            const std::string& contentFolder) {
    host.MainPanel().SetFixedScale(1.0f);
    host.SetAssetRoot(contentFolder.empty() ? path.parent_path().string() : contentFolder);
    auto shown = Engine::LoadDocumentInto(host.MainPanel(), path);
    if (!shown) return Engine::Fail(shown.Error());
    return {};
}

int Play(std::istream& script, App::Driver& driver) {
    bool failed = false;
    std::string line;
    while (std::getline(script, line)) {
        const std::optional<App::Answer> answer = driver.ExecuteLine(line);
        if (!answer) continue;
        failed = failed || !answer->IsOk();
        std::fputs((answer->ToJson() + "\n").c_str(), stdout);
        std::fflush(stdout);
    }
    driver.Finish();
    return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Plays Orvandel without a window, one command a line, answering each in JSON"};
    App::GameSettings settings;
    App::AddGameFlags(app, settings, "orvandel-drive");
    std::optional<std::uint64_t> seed;
    std::string documentPath;
    std::string scriptPath;
    bool noVault = false;
    app.add_option("--seed", seed, "Seeds the game's dice, so a run can be repeated");
    app.add_flag("--no-vault", noVault, "Plays as a device without a keyring does");
    app.add_option("--document", documentPath, "Shows this layout document at scale 1 instead of the game");
    app.add_option("script", scriptPath, "Commands to run (default: standard input)");
    CLI11_PARSE(app, argc, argv);

    // Headless and repeatable, unless the caller chose a video driver.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (seed) Engine::SeedGlobalRandom(*seed);

    std::ifstream file;
    if (!scriptPath.empty()) {
        file.open(scriptPath);
        if (!file) {
            std::fputs("orvandel-drive: the script cannot be read\n", stderr);
            return 2;
        }
    }

    // The world outlives the host, so the scene never points at content or a server that has gone.
    std::unique_ptr<App::GameWorld> world;
    if (documentPath.empty()) {
        auto opened = App::GameWorld::Open(settings);
        if (!opened) {
            std::fprintf(stderr, "orvandel-drive: %s\n", opened.Error().c_str());
            return 2;
        }
        world = std::move(*opened);
        if (noVault) world->SetVaultAvailable(false);
    }

    const App::AppHost* running = nullptr;
    App::VirtualFrameClock clock([&running] { return running && running->InFlight() > 0; });
    App::HostServices services{
        .http = std::make_unique<Engine::CurlHttpClient>(),
        .vault = std::make_unique<Engine::MemoryVault>(),
        .notifier = std::make_unique<Engine::MemoryNotifier>(),
        .audio = Engine::AudioDevice::OpenLoopback(48000),
    };
    App::AppHost host(settings.windowSize, std::move(services));
    running = &host;
    // Pixels are drawn only for screenshots, but the canvas is there from the start so that texts are
    // measured with the fonts they are drawn in.
    auto canvas = Engine::Canvas::Offscreen(settings.windowSize.width, settings.windowSize.height);
    if (!canvas) {
        std::fprintf(stderr, "orvandel-drive: %s\n", canvas.Error().c_str());
        return 2;
    }
    if (!settings.contentDirectory.empty()) host.SetAssetRoot(settings.contentDirectory);
    if (!documentPath.empty()) {
        if (const Engine::Status shown = ShowDocument(host, documentPath, settings.contentDirectory);
            !shown) {
            std::fprintf(stderr, "orvandel-drive: %s\n", shown.Error().c_str());
            return 2;
        }
    } else {
        host.LoadGame(world->Assembly());
    }
    // After the document's fixed scale, so texts are measured at the scale they are drawn at.
    host.AttachCanvas(canvas->get(), App::AppHost::Painting::OnRequest);

    App::Driver driver(host, clock);
    const int status = Play(scriptPath.empty() ? std::cin : file, driver);
    host.AttachCanvas(nullptr);
    return status;
}
