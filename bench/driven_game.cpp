/*
 * Builds a complete game around a command driver and takes it apart again in a fixed order. Start
 * opens the world on a temporary folder, gives the world's assembly to the host, attaches the
 * canvas and puts the driver on top of host and clock. Commands then go through the driver, while
 * target lookups read the host directly.
 */
#include "driven_game.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

#include "app/drive/target.h"
#include "engine/desktop/memory_notifier.h"
#include "engine/desktop/memory_vault.h"
#include "engine/net/curl_http_client.h"

namespace Velmo::Bench {

Engine::Result<std::unique_ptr<DrivenGame>> DrivenGame::Start(Engine::WindowSize size) {
    // Headless, as the driver is, unless the caller chose a video driver.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    // mkdtemp needs the six trailing X's and overwrites them in place, hence a mutable string.
    std::string folder = (std::filesystem::temp_directory_path() / "orvandel-bench-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) return Engine::Fail("no temporary data folder");
    // From here an early return runs the destructor, which removes the folder and copes with parts
    // not built yet.
    std::unique_ptr<DrivenGame> game(new DrivenGame());
    game->folder_ = folder;

    App::GameSettings settings;
    settings.dataDirectory = folder;
    settings.windowSize = size;
    auto world = App::GameWorld::Open(settings);
    if (!world) return Engine::Fail(world.Error());
    game->world_ = std::move(*world);

    // The clock is built before the host it asks about, so the callback looks host_ up at each
    // call and treats null as nothing in flight.
    DrivenGame* self = game.get();
    game->clock_ = std::make_unique<App::VirtualFrameClock>(
        [self] { return self->host_ && self->host_->InFlight() > 0; });
    game->host_ =
        std::make_unique<App::AppHost>(size, App::HostServices{
                                                 .http = std::make_unique<Engine::CurlHttpClient>(),
                                                 .vault = std::make_unique<Engine::MemoryVault>(),
                                                 .notifier = std::make_unique<Engine::MemoryNotifier>(),
                                                 .audio = Engine::AudioDevice::OpenLoopback(48000),
                                             });
    auto canvas = Engine::Canvas::Offscreen(size.width, size.height);
    if (!canvas) return Engine::Fail(canvas.Error());
    game->canvas_ = std::move(*canvas);
    game->host_->LoadGame(game->world_->Assembly());
    game->host_->AttachCanvas(game->canvas_.get(), App::AppHost::Painting::OnRequest);
    game->driver_ = std::make_unique<App::Driver>(*game->host_, *game->clock_);
    return game;
}

DrivenGame::~DrivenGame() {
    // The game quits as when its window closes, and the scene goes before the world it points into.
    if (driver_) driver_->Finish();
    // The driver holds references to host and clock, so it goes first; the host then drops its
    // canvas pointer before the canvas is freed.
    driver_.reset();
    if (host_) host_->AttachCanvas(nullptr);
    host_.reset();
    canvas_.reset();
    clock_.reset();
    world_.reset();
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
}

bool DrivenGame::Run(std::string_view line) {
    const auto answer = driver_->ExecuteLine(line);
    // A line that yields no answer counts as success.
    if (!answer || answer->IsOk()) return true;
    std::fprintf(stderr, "bench: %.*s: %s\n", static_cast<int>(line.size()), line.data(),
                 answer->ErrorMessage().c_str());
    return false;
}

bool DrivenGame::Shows(std::string_view target) {
    // A target that cannot be parsed reads as not shown, like one that is not found.
    const auto parsed = App::ParseTarget(target);
    return parsed && App::FindTarget(*parsed, *host_).has_value();
}

}  // namespace Velmo::Bench
