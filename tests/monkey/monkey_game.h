#pragma once

// One run of the whole game for the monkey, in this process: the scene, content, HTTP and files of the
// real game on the driver's virtual clock, with an in-memory keyring, as orvandel-drive runs it. A run
// ends when the game quits (its own exit, or Finish); a new one on the same data folder is the same
// device coming back.

#include <filesystem>
#include <memory>
#include <string>

#include "app/app_host.h"
#include "app/drive/driver.h"
#include "app/frame_clock.h"
#include "app/game_assembly.h"
#include "engine/core/result.h"
#include "engine/desktop/window_size.h"

namespace Velmo::Engine {
class Canvas;
}

namespace Velmo::Monkey {

class MonkeyGame {
public:
    static Engine::Result<std::unique_ptr<MonkeyGame>> Start(const std::filesystem::path& dataFolder,
                                                             const std::filesystem::path& contentFolder,
                                                             const std::string& manifestUrl,
                                                             Engine::WindowSize size);
    ~MonkeyGame();
    MonkeyGame(const MonkeyGame&) = delete;
    MonkeyGame& operator=(const MonkeyGame&) = delete;

    App::Driver& Drive() { return *driver_; }
    App::AppHost& Host() { return *host_; }
    // Seconds of virtual time since the run began.
    double VirtualSeconds() const;
    // Quits as closing the window does; nothing when the game has quit already.
    void Finish();

private:
    MonkeyGame() = default;

    std::unique_ptr<App::GameWorld> world_;
    const App::AppHost* running_ = nullptr;
    std::unique_ptr<App::VirtualFrameClock> clock_;
    std::unique_ptr<App::AppHost> host_;
    std::unique_ptr<Engine::Canvas> canvas_;
    std::unique_ptr<App::Driver> driver_;
    double startSeconds_ = 0.0;
};

}  // namespace Velmo::Monkey
