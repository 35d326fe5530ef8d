/*
 * Carries out one script command at a time on the hosted game and answers it. A line is split into
 * words, the first word picks the handler, and the handler queues input for the host or reads its
 * state. Here time moves only through RunFrame, which takes the frame's length from the clock and
 * hands it to the host, so dump, save and shot ask the clock for nothing. Wrong arguments are
 * answered with an error before any frame runs.
 */
#include "app/drive/driver.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "app/drive/command_line.h"
#include "engine/core/numbers.h"
#include "engine/graphics/canvas.h"

namespace Velmo::App {
namespace {

// Frames that cover the time, the last one possibly reaching past it.
std::int64_t FramesFor(double seconds) {
    // The small allowance keeps 0.5 s at 30 frames despite 1/60 not being exact in binary.
    return Engine::SaturatingCast<std::int64_t>(std::ceil(seconds / VirtualFrameClock::kFrameSeconds - 1e-6));
}

}  // namespace

std::optional<double> ParseSeconds(std::string_view text, double limit) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text: for "5s" parsing stops at the s, so end falls short
    // and the text is refused.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // from_chars also accepts "inf" and "nan", and a NaN would pass both range comparisons, since
    // each is false for it.
    if (!std::isfinite(value) || value < 0.0 || value > limit) return std::nullopt;
    return value;
}

std::optional<Answer> Driver::ExecuteLine(std::string_view line) {
    auto words = SplitCommandLine(line);
    if (!words) return Answer::Error(words.Error());
    if (words->empty()) return std::nullopt;
    return Execute(*words);
}

Answer Driver::Execute(const std::vector<std::string>& words) {
    // at(0) throws on an empty list. ExecuteLine returns before this for a line without words; a
    // direct caller must pass at least one.
    const std::string& command = words.at(0);
    if (command == "click") return Click(words);
    if (command == "tap") return Tap(words);
    if (command == "type") return Type(words);
    if (command == "key") return Key(words);
    if (command == "wait") return Wait(words);
    if (command == "until") return Until(words);
    if (command == "shot") return Shot(words);
    if (command == "dump" || command == "save" || command == "pause" || command == "resume") {
        if (words.size() != 1) return Answer::Error("usage: " + command);
        if (command == "dump")
            return Answer::Ok().WithElements(ListDisplayedElements(host_.Panels())).WithNotice(Notice());
        if (command == "save") return Answer::Ok().WithSave(host_.SaveDocument());
        if (command == "pause") return Lifecycle(Engine::Pause{});
        return Lifecycle(Engine::Resume{});
    }
    return Answer::Error("unknown command");
}

void Driver::Finish() {
    // The event is only queued here, so one more frame has to run for the game to receive it.
    host_.Queue(Engine::Quit{});
    RunFrame();
}

std::optional<Engine::ScreenNotice> Driver::Notice() const {
    const auto* source = host_.GameScene().FindComponent<Engine::ScreenNoticeSource>();
    if (source == nullptr) return std::nullopt;
    // Asked at the window's size, so its box is in the same pixels as the elements'.
    const Engine::WindowSize size = host_.WindowSize();
    return source->NoticeFor(static_cast<float>(size.width), static_cast<float>(size.height));
}

void Driver::RunFrame() { host_.RunFrame(clock_.NextFrame()); }

Answer Driver::Wait(const std::vector<std::string>& words) {
    const auto seconds = words.size() == 2 ? ParseSeconds(words[1], kMaxWaitSeconds) : std::nullopt;
    if (!seconds) return Answer::Error("usage: wait SECONDS (0 to 86400)");
    for (std::int64_t frame = FramesFor(*seconds); frame > 0; --frame) RunFrame();
    return Answer::Ok();
}

Answer Driver::Until(const std::vector<std::string>& words) {
    if (words.size() != 2 && words.size() != 3) return Answer::Error("usage: until TARGET [SECONDS]");
    const auto target = ParseTarget(words[1]);
    if (!target) return Answer::Error(target.Error());
    const auto limit = words.size() == 3 ? ParseSeconds(words[2], kMaxWaitSeconds) : kDefaultUntilSeconds;
    if (!limit) return Answer::Error("usage: until TARGET [SECONDS] (0 to 86400)");
    const std::int64_t frames = FramesFor(*limit);
    // The target is looked for before the first frame and after each one, so a limit of 0 looks
    // once and runs nothing. A limit of 0.5 s gives 30 frames and up to 31 looks; a target found
    // after 12 frames answers 12/60 = 0.2 seconds.
    for (std::int64_t frame = 0;; ++frame) {
        if (FindTarget(*target, host_)) {
            return Answer::Ok().WithNumber("seconds",
                                           static_cast<double>(frame) * VirtualFrameClock::kFrameSeconds);
        }
        if (frame == frames) return Answer::Error("the target was not displayed in time");
        RunFrame();
    }
}

Answer Driver::Lifecycle(Engine::InputEvent event) {
    host_.Queue(std::move(event));
    RunFrame();
    return Answer::Ok();
}

Answer Driver::Shot(const std::vector<std::string>& words) {
    if (words.size() != 2 || words[1].empty()) return Answer::Error("usage: shot FILE.png");
    Engine::Canvas* canvas = host_.AttachedCanvas();
    if (!canvas) return Answer::Error("there is no canvas to take a screenshot of");
    // Painting comes first so that the file shows the present state, and a failed paint leaves no
    // file written.
    if (const Engine::Status painted = host_.Paint(); !painted) return Answer::Error(painted.Error());
    if (const Engine::Status saved = canvas->SavePng(words[1]); !saved) return Answer::Error(saved.Error());
    return Answer::Ok();
}

}  // namespace Velmo::App
