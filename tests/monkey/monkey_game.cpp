/*
 * Builds a playable game in the order its parts refer to each other, world first and driver last,
 * and takes it down again. If a step of Start fails, the half-built object is destroyed on the way
 * out, so the destructor and Finish have to cope with parts that are still null.
 */
#include "monkey_game.h"

#include "engine/audio/audio_device.h"
#include "engine/desktop/memory_notifier.h"
#include "engine/desktop/memory_vault.h"
#include "engine/graphics/canvas.h"
#include "engine/net/curl_http_client.h"

namespace Velmo::Monkey {

Engine::Result<std::unique_ptr<MonkeyGame>> MonkeyGame::Start(const std::filesystem::path& dataFolder,
                                                              const std::filesystem::path& contentFolder,
                                                              const std::string& manifestUrl,
                                                              Engine::WindowSize size) {
    App::GameSettings settings;
    settings.dataDirectory = dataFolder.string();
    settings.contentDirectory = contentFolder.string();
    settings.manifestUrl = manifestUrl;
    settings.windowSize = size;

    std::unique_ptr<MonkeyGame> game(new MonkeyGame());
    auto world = App::GameWorld::Open(settings);
    if (!world) return Engine::Fail(world.Error());
    game->world_ = std::move(*world);

    // The clock's lambda keeps this raw pointer. It stays good because the game lives on the heap
    // and only its unique_ptr moves. Until the host exists running_ is null, and the clock sees no
    // request in flight.
    MonkeyGame* self = game.get();
    game->clock_ = std::make_unique<App::VirtualFrameClock>(
        [self] { return self->running_ && self->running_->InFlight() > 0; });
    App::HostServices services{
        .http = std::make_unique<Engine::CurlHttpClient>(),
        .vault = std::make_unique<Engine::MemoryVault>(),
        .notifier = std::make_unique<Engine::MemoryNotifier>(),
        .audio = Engine::AudioDevice::OpenLoopback(48000),
    };
    game->host_ = std::make_unique<App::AppHost>(size, std::move(services));
    game->running_ = game->host_.get();
    // Texts are measured with the fonts they would be drawn in, as in the driver.
    auto canvas = Engine::Canvas::Offscreen(size.width, size.height);
    if (!canvas) return Engine::Fail(canvas.Error());
    game->canvas_ = std::move(*canvas);
    game->host_->SetAssetRoot(contentFolder.string());
    game->host_->LoadGame(game->world_->Assembly());
    game->host_->AttachCanvas(game->canvas_.get(), App::AppHost::Painting::OnRequest);
    game->driver_ = std::make_unique<App::Driver>(*game->host_, *game->clock_);
    // This reading is the zero that VirtualSeconds counts from.
    game->startSeconds_ = game->clock_->Clock().RealtimeSeconds();
    return game;
}

MonkeyGame::~MonkeyGame() {
    Finish();
    if (host_) host_->AttachCanvas(nullptr);
    // The host before the clock it reads and the world its scene points into.
    driver_.reset();
    host_.reset();
    // The clock's lambda reads running_, which would dangle now that the host is gone.
    running_ = nullptr;
    clock_.reset();
    world_.reset();
}

double MonkeyGame::VirtualSeconds() const { return clock_->Clock().RealtimeSeconds() - startSeconds_; }

void MonkeyGame::Finish() {
    // Once the host has quit, a further call does nothing, so the destructor can follow an
    // explicit Finish.
    if (driver_ && host_ && !host_->HasQuit()) driver_->Finish();
}

}  // namespace Velmo::Monkey
