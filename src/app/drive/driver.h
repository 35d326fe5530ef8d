#pragma once

// The test driver's commands, carried out on a hosted game: each runs the frames it needs on the
// driver's clock and answers once. Pointer and key commands go through the same input queue a window
// fills, so the panels' own hit testing, focus and widgets decide what happens.
//
//   click TARGET        tap X Y            type TARGET TEXT     key NAME
//   wait SECONDS        until TARGET [SECONDS]                   dump
//   save                shot FILE.png      pause                resume

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_host.h"
#include "app/drive/answer.h"
#include "app/drive/target.h"
#include "app/frame_clock.h"

namespace Velmo::App {

class Driver {
public:
    static constexpr double kDefaultUntilSeconds = 10.0;
    // The longest wait a command may ask for: a day of virtual time.
    static constexpr double kMaxWaitSeconds = 86400.0;

    // Screenshots come from the host's canvas, which should be attached for painting on request.
    Driver(AppHost& host, FrameClock& clock) : host_(host), clock_(clock) {}
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Nothing for a blank or comment line.
    std::optional<Answer> ExecuteLine(std::string_view line);
    Answer Execute(const std::vector<std::string>& words);
    // The end of the script: the game quits as when its window closes.
    void Finish();

private:
    void RunFrame();
    // The notice box the host would paint over the panels now.
    std::optional<Engine::ScreenNotice> Notice() const;
    Answer Click(const std::vector<std::string>& words);
    Answer Tap(const std::vector<std::string>& words);
    Answer Type(const std::vector<std::string>& words);
    Answer Key(const std::vector<std::string>& words);
    Answer Wait(const std::vector<std::string>& words);
    Answer Until(const std::vector<std::string>& words);
    Answer Shot(const std::vector<std::string>& words);
    Answer Lifecycle(Engine::InputEvent event);

    // Makes the target clickable where it can (scrolling it into view) and says where to press, or why not.
    Engine::Result<Engine::Vector2> PressPoint(const Target& target);
    void Press(Engine::Vector2 point);

    AppHost& host_;
    FrameClock& clock_;
};

// A number of seconds as the driver takes it: finite, 0 up to the limit, in C's notation whatever the
// locale.
std::optional<double> ParseSeconds(std::string_view text, double limit);

}  // namespace Velmo::App
