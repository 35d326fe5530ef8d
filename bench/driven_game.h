#pragma once

// The real game as the test driver hosts it, for benchmarks that play it for a long while: the same
// world, host and virtual frame clock, the game's own local server and content, an offscreen canvas on
// SDL's software renderer (painted only when asked), in a fresh data folder that goes with it.

#include <filesystem>
#include <memory>
#include <string_view>

#include "app/app_host.h"
#include "app/drive/driver.h"
#include "app/frame_clock.h"
#include "app/game_assembly.h"
#include "engine/core/result.h"
#include "engine/graphics/canvas.h"

namespace Velmo::Bench {

class DrivenGame {
public:
    static Engine::Result<std::unique_ptr<DrivenGame>> Start(Engine::WindowSize size);
    ~DrivenGame();
    DrivenGame(const DrivenGame&) = delete;
    DrivenGame& operator=(const DrivenGame&) = delete;

    // One driver command; false (with the error on standard error) when it failed.
    bool Run(std::string_view line);
    // Whether a driver target is displayed now.
    bool Shows(std::string_view target);
    Engine::Status Paint() { return host_->Paint(); }
    App::AppHost& Host() { return *host_; }

private:
    DrivenGame() = default;

    std::filesystem::path folder_;
    std::unique_ptr<App::GameWorld> world_;
    std::unique_ptr<App::VirtualFrameClock> clock_;
    std::unique_ptr<App::AppHost> host_;
    std::unique_ptr<Engine::Canvas> canvas_;
    std::unique_ptr<App::Driver> driver_;
};

}  // namespace Velmo::Bench
