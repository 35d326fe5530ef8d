#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <boost/json.hpp>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/window_loop.h"
#include "engine/graphics/image_decoder.h"
#include "engine/ui/document_preview.h"
#include "engine/ui/text_field.h"
#include "host_fixture.h"
#include "support/temp_folder.h"
#include "x_display.h"

// A real window on a real X server, driven from outside by xdotool as a person's hands would. Needs an X
// display (Xvfb will do) and xdotool, so it runs only when ORVANDEL_REAL_WINDOW is set, as CI does:
//   export ORVANDEL_REAL_WINDOW=1 ORVANDEL_SOURCE_DIR=$PWD ASAN_OPTIONS=detect_leaks=0
//   xvfb-run -a -s "-screen 0 1600x900x24" build/check/bin/app_tests --gtest_filter='RealWindow.*'
// (Mesa, loaded by SDL for a real X11 window, keeps allocations to the end, which LeakSanitizer reports.)

namespace Velmo::App {
namespace {

namespace json = boost::json;
using namespace std::chrono_literals;

bool RealWindowWanted() {
    return std::getenv("ORVANDEL_REAL_WINDOW") != nullptr && std::getenv("DISPLAY") != nullptr;
}

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// What a command printed, or none when it failed.
std::optional<std::string> Output(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return std::nullopt;
    std::string text;
    std::array<char, 4096> chunk{};
    while (std::fgets(chunk.data(), chunk.size(), pipe)) text += chunk.data();
    if (pclose(pipe) != 0) return std::nullopt;
    return text;
}

bool Xdo(const std::string& arguments) { return std::system(("xdotool " + arguments).c_str()) == 0; }

TEST(RealWindow, TakesAClickAndTypedTextFromOutside) {
    if (!RealWindowWanted()) GTEST_SKIP() << "set ORVANDEL_REAL_WINDOW and DISPLAY to run in a real window";
    auto window = Engine::Window::Open({.title = "Orvandel", .size = {1280, 720}});
    ASSERT_TRUE(window.Ok()) << window.Error();
    Testing::HostFixture fixture({1280, 720});
    AppHost& host = fixture.host;
    const std::string form =
        std::string(std::getenv("ORVANDEL_SOURCE_DIR")) + "/tests/play/fixtures/form.xml";
    ASSERT_TRUE(Engine::LoadDocumentInto(host.MainPanel(), form).Ok());
    host.RunFrame(0.0);
    auto* field = host.MainPanel().Root().Q<Engine::TextField>("email");
    ASSERT_NE(field, nullptr);

    const Engine::Rect box = field->WorldBound();
    const float scale = host.MainPanel().Scale();
    const int x = static_cast<int>((box.x + box.width / 2) * scale);
    const int y = static_cast<int>((box.y + box.height / 2) * scale);
    // A click focuses the field, Ctrl+A selects its text and typing replaces it; "ç" and "ã" come from dead
    // keys, as a Brazilian keyboard types them.
    const std::string where = std::to_string(x) + " " + std::to_string(y);
    const std::string script =
        "(xdotool search --sync --name '^Orvandel$' windowfocus --sync mousemove --window %1 " + where +
        " click 1 key ctrl+a; xdotool type po;" +
        " xdotool key dead_cedilla c dead_tilde a; xdotool type 'o na fenda';" + " sleep 0.5; kill -TERM " +
        std::to_string(::getpid()) + ") >/dev/null 2>&1 &";
    ASSERT_EQ(std::system(script.c_str()), 0);
    RunInWindow(host, **window);
    EXPECT_EQ(field->Text(), "poção na fenda");
}

// ---- A new player's first minutes in the real game -------------------------------------------------------

constexpr const char* kSize = "1600x900";
// The rehearsal is laid out at half the window's size, which scales every place by one half exactly and
// paints its pictures four times faster.
constexpr const char* kRehearsalSize = "800x450";
constexpr double kRehearsalScale = 2.0;
constexpr const char* kPlayer = "novata_07";
constexpr const char* kPassword = "senha-da-novata-1";
// The heroes stand in the world; the first one is left of centre.
constexpr const char* kFirstHero = "533 540";
constexpr const char* kFirstHeroInRehearsal = "266 270";
constexpr const char* kFirstHeroId = "guarda_do_portao_velho";

struct Point {
    int x = 0;
    int y = 0;
    std::string Text() const { return std::to_string(x) + " " + std::to_string(y); }
};

// Where things are and how each screen looks, as the test driver shows them: the driver lays out and
// paints the same game, so its places and pictures are the window's.
struct Rehearsal {
    std::map<std::string, Point> places;
    std::map<std::string, Engine::RgbaImage> screens;
    std::string problem;
};

std::optional<Point> CentreOf(const json::object& dump, const std::string& target) {
    const bool byText = target.rfind("text:", 0) == 0;
    const std::string wanted = byText ? target.substr(5) : target;
    for (const json::value& value : dump.at("elements").as_array()) {
        const json::object& element = value.as_object();
        const bool found =
            byText ? std::string(element.at("text").as_string()).find(wanted) != std::string::npos &&
                         element.at("kind").as_string() == "button"
                   : element.at("name").as_string() == wanted;
        if (!found) continue;
        const double x = element.at("x").to_number<double>() + element.at("width").to_number<double>() / 2;
        const double y = element.at("y").to_number<double>() + element.at("height").to_number<double>() / 2;
        return Point{static_cast<int>(x * kRehearsalScale), static_cast<int>(y * kRehearsalScale)};
    }
    return std::nullopt;
}

Rehearsal Rehearse(const Velmo::Testing::TempFolder& folder) {
    const std::filesystem::path script = folder / "rehearsal.play";
    std::ofstream(script) << "until name:register-button\n"
                             "wait 1\n"
                             "dump\n"
                             "shot start.png\n"
                             "type name:auth-username '"
                          << kPlayer << "'\ntype name:auth-password '" << kPassword
                          << "'\n"
                             "click name:register-button\n"
                             "until name:confirm-button 20\n"
                             "wait 1\n"
                             "shot hero.png\n"
                             "tap "
                          << kFirstHeroInRehearsal
                          << "\nwait 0.5\n"
                             "shot picked.png\n"
                             "key Enter\n"
                             "until 'text:ENTRAR NA FENDA' 20\n"
                             "wait 1\n"
                             "dump\n"
                             "shot lobby.png\n"
                             "click 'text:ENTRAR NA FENDA'\n"
                             "until name:roll-dice-button 20\n"
                             "wait 1\n"
                             "shot combat.png\n";
    Rehearsal rehearsal;
    const std::string command = "cd " + Quoted(folder.Path().string()) + " && ASAN_OPTIONS=detect_leaks=0 " +
                                Quoted(ORVANDEL_DRIVE) + " --data-dir rehearsal-data --size " +
                                kRehearsalSize + " --no-vault --seed 7 rehearsal.play 2>rehearsal.log";
    const std::optional<std::string> answers = Output(command);
    if (!answers) {
        rehearsal.problem = "the driver's rehearsal failed; see its answers and rehearsal.log";
        return rehearsal;
    }
    std::vector<json::object> dumps;
    std::istringstream lines(*answers);
    for (std::string line; std::getline(lines, line);) {
        json::object answer = json::parse(line).as_object();
        if (answer.contains("elements")) dumps.push_back(std::move(answer));
    }
    if (dumps.size() != 2) {
        rehearsal.problem = "the rehearsal did not dump both screens";
        return rehearsal;
    }
    for (const char* name : {"auth-username", "auth-password", "register-button"}) {
        if (auto centre = CentreOf(dumps[0], name)) rehearsal.places[name] = *centre;
    }
    if (auto centre = CentreOf(dumps[1], "text:ENTRAR NA FENDA")) rehearsal.places["portal"] = *centre;
    if (rehearsal.places.size() != 4) rehearsal.problem = "a field or button is missing from the rehearsal";
    for (const char* screen : {"start", "hero", "picked", "lobby", "combat"}) {
        auto picture = Engine::DecodeImageFile((folder / (std::string(screen) + ".png")).string(),
                                               {.maxBytes = 64 << 20});
        if (!picture) {
            rehearsal.problem = std::string("no picture of the ") + screen + " screen: " + picture.Error();
            return rehearsal;
        }
        rehearsal.screens[screen] = std::move(*picture);
    }
    return rehearsal;
}

// The game in a process of its own, its log in a file; killed if a test leaves it running.
class GameProcess {
public:
    GameProcess(const std::filesystem::path& dataFolder, const std::filesystem::path& log) {
        pid_ = fork();
        if (pid_ != 0) return;
        std::freopen(log.c_str(), "w", stderr);
        std::freopen("/dev/null", "w", stdout);
        setenv("ASAN_OPTIONS", "detect_leaks=0:abort_on_error=1", 1);
        // No session bus, so no keyring: the game runs as the rehearsal did, whatever the desktop has.
        setenv("DBUS_SESSION_BUS_ADDRESS",
               ("unix:path=" + (dataFolder.parent_path() / "no-bus").string()).c_str(), 1);
        execl(ORVANDEL_GAME, ORVANDEL_GAME, "--data-dir", dataFolder.c_str(), "--size", kSize,
              static_cast<char*>(nullptr));
        _exit(127);
    }
    ~GameProcess() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // Its exit status; none while it still runs after `limit`, or when a signal ended it.
    std::optional<int> Exit(std::chrono::seconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                if (!WIFEXITED(status)) return std::nullopt;
                return WEXITSTATUS(status);
            }
            std::this_thread::sleep_for(50ms);
        }
        return std::nullopt;
    }

private:
    pid_t pid_ = -1;
};

// Waits until the window looks more like `screen` than like any other of the rehearsal's screens.
::testing::AssertionResult Shows(Velmo::Testing::XDisplay& display, std::uint64_t window,
                                 const Rehearsal& rehearsal, const std::string& screen,
                                 std::chrono::seconds limit = 30s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    std::string nearest = "nothing";
    while (std::chrono::steady_clock::now() < end) {
        auto picture = display.Capture(window);
        if (!picture) return ::testing::AssertionFailure() << picture.Error();
        float best = 256.0f;
        for (const auto& [name, reference] : rehearsal.screens) {
            const float distance = Velmo::Testing::PictureDistance(*picture, reference);
            if (distance < best) {
                best = distance;
                nearest = name;
            }
        }
        if (nearest == screen) return ::testing::AssertionSuccess();
        std::this_thread::sleep_for(200ms);
    }
    return ::testing::AssertionFailure()
           << "the window shows the " << nearest << " screen, not the " << screen;
}

// The object somewhere in the document that holds `key`.
const json::object* Holding(const json::value& value, std::string_view key) {
    if (value.is_object()) {
        if (value.as_object().contains(key)) return &value.as_object();
        for (const auto& member : value.as_object())
            if (const json::object* found = Holding(member.value(), key)) return found;
    } else if (value.is_array()) {
        for (const json::value& item : value.as_array())
            if (const json::object* found = Holding(item, key)) return found;
    }
    return nullptr;
}

std::string Log(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Signs up, takes the first hero, goes through the lobby's portal into a run and closes the window, with
// the mouse and keyboard alone; then the save is on disk and the game has ended cleanly.
TEST(RealWindow, ANewPlayerSignsUpPicksAHeroAndEntersTheRift) {
    if (!RealWindowWanted()) GTEST_SKIP() << "set ORVANDEL_REAL_WINDOW and DISPLAY to run in a real window";
    Velmo::Testing::TempFolder folder;
    const Rehearsal rehearsal = Rehearse(folder);
    ASSERT_TRUE(rehearsal.problem.empty()) << rehearsal.problem << " in " << folder.Path();
    auto display = Velmo::Testing::XDisplay::Open();
    ASSERT_TRUE(display.Ok()) << display.Error();

    const std::filesystem::path data = folder / "data";
    const std::filesystem::path log = folder / "orvandel.log";
    GameProcess game(data, log);
    const std::optional<std::string> found = Output("timeout 30 xdotool search --sync --name '^Orvandel$'");
    ASSERT_TRUE(found.has_value()) << "no window appeared\n" << Log(log);
    const std::string window = found->substr(0, found->find('\n'));
    const std::uint64_t id = std::stoull(window);
    auto click = [&](const std::string& where) {
        return Xdo("mousemove --window " + window + " " + where + " click 1");
    };
    auto type = [&](const std::string& text) { return Xdo("type --delay 10 " + Quoted(text)); };

    ASSERT_TRUE(Shows(*display, id, rehearsal, "start")) << Log(log);
    // The screen binds a frame or more after it first shows, and binding fills the fields afresh (the
    // last user name, an empty password); the first frames of a sanitised build on a virtual display are
    // slow. A sign-up that did not take is typed and pressed again; while one runs, presses do nothing.
    ASSERT_TRUE(Xdo("windowfocus --sync " + window));
    auto fill = [&](const char* field, const char* text) {
        return click(rehearsal.places.at(field).Text()) && Xdo("key End") &&
               Xdo("key --repeat 40 BackSpace") && type(text);
    };
    ::testing::AssertionResult signedUp = ::testing::AssertionFailure();
    for (int attempt = 0; attempt < 3 && !signedUp; ++attempt) {
        std::this_thread::sleep_for(1s);
        ASSERT_TRUE(fill("auth-username", kPlayer));
        ASSERT_TRUE(fill("auth-password", kPassword));
        ASSERT_TRUE(click(rehearsal.places.at("register-button").Text()));
        signedUp = Shows(*display, id, rehearsal, "hero", 15s);
    }
    ASSERT_TRUE(signedUp) << Log(log);
    // The screen takes the pointer a frame or two after it shows, and Enter confirms only a hero already
    // taken: a click that came too early is made again.
    ::testing::AssertionResult picked = ::testing::AssertionFailure();
    for (int attempt = 0; attempt < 3 && !picked; ++attempt) {
        std::this_thread::sleep_for(500ms);
        ASSERT_TRUE(click(kFirstHero));
        picked = Shows(*display, id, rehearsal, "picked", 5s);
    }
    ASSERT_TRUE(picked) << Log(log);
    std::this_thread::sleep_for(300ms);
    ASSERT_TRUE(Xdo("key Return"));

    ASSERT_TRUE(Shows(*display, id, rehearsal, "lobby")) << Log(log);
    ASSERT_TRUE(click(rehearsal.places.at("portal").Text()));
    ASSERT_TRUE(Shows(*display, id, rehearsal, "combat")) << Log(log);

    ASSERT_TRUE(display->Close(id).Ok());
    EXPECT_EQ(game.Exit(20s), std::optional<int>(0)) << Log(log);

    // The account's cache file holds the new player's save with the hero taken and the run begun.
    std::optional<json::value> save;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("velmo_012_", 0) != 0 || entry.path().extension() != ".json") continue;
        save = json::parse(Log(entry.path()));
    }
    ASSERT_TRUE(save.has_value()) << "no account cache in " << data;
    const json::object* player = Holding(*save, "playerName");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->at("playerName").as_string(), kPlayer);
    EXPECT_EQ(player->at("classId").as_string(), kFirstHeroId);
    EXPECT_TRUE(player->at("characterCreated").as_bool());
    EXPECT_GE(player->at("runsStarted").to_number<std::int64_t>(), 1);
    std::istringstream lines(Log(log));
    for (std::string line; std::getline(lines, line);) EXPECT_NE(line.rfind("error:", 0), 0u) << line;
}

}  // namespace
}  // namespace Velmo::App
