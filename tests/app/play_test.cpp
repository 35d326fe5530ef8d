// Runs orvandel-drive on the scripts in tests/play and checks its answers: one JSON line per command,
// each parsing, with the ok values, the elements the script's actions should leave behind, the saved
// document and the files in the data folder. A game's run fails on any warning or error in its log.

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <arpa/inet.h>
#include <boost/json.hpp>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game_run.h"
#include "prepared_account.h"
#include "support/temp_folder.h"

namespace Velmo::App {
namespace {

namespace json = boost::json;

// Runs the driver in `folder` on the fixture document, the script given on standard input or as an
// argument.
DriverRun Drive(const std::string& script, const std::string& folder, const std::string& extraFlags = {},
                bool scriptOnStandardInput = false) {
    const std::string play = SourceDir() + "/tests/play/";
    const std::string scriptPath = Quoted(play + script);
    return ReadAnswers("cd " + Quoted(folder) + " && " + Quoted(ORVANDEL_DRIVE) + " --document " +
                       Quoted(play + "fixtures/form.xml") + " " + extraFlags + " " +
                       (scriptOnStandardInput ? "< " + scriptPath : scriptPath));
}

std::vector<bool> OkValues(const DriverRun& run) {
    std::vector<bool> oks;
    for (const json::object& answer : run.answers) oks.push_back(answer.at("ok").as_bool());
    return oks;
}

TEST(PlayScripts, FormControlsAnswerAsTheToolkitActs) {
    Testing::TempFolder folder;
    const DriverRun run = Drive("form_controls.play", folder.Path().string(), {}, true);
    EXPECT_EQ(run.exitStatus, 0);
    ASSERT_EQ(run.answers.size(), 14u);
    EXPECT_EQ(OkValues(run), std::vector<bool>(14, true));

    const json::object& before = run.answers.front();
    const json::object& after = run.answers.back();
    // Every element reports its whole record, in window pixels at scale 1.
    const json::object* form = Element(before, "form");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->at("kind").as_string(), "element");
    EXPECT_TRUE(HasClass(*form, "panel"));
    EXPECT_DOUBLE_EQ(form->at("width").to_number<double>(), 480.0);
    EXPECT_EQ(Element(before, "locked")->at("enabled").as_bool(), false);
    EXPECT_FALSE(Element(before, "ghost"));  // display: none is not displayed

    EXPECT_FALSE(HasClass(*Element(before, "remember"), "toggle--checked"));
    EXPECT_TRUE(HasClass(*Element(after, "remember"), "toggle--checked"));
    EXPECT_EQ(Element(after, "email")->at("text").as_string(), "nova@exemplo.com");
    // Seven characters typed, seven bullets shown.
    std::string bullets;
    for (int i = 0; i < 7; ++i) bullets += "\xE2\x80\xA2";
    EXPECT_EQ(Element(after, "password")->at("text").as_string(), bullets);
    EXPECT_EQ(Element(after, "region")->at("text").as_string(), "Portugal");

    // The button below the news view's fold was scrolled up into it before the click.
    const auto bottom = [](const json::object& e) {
        return e.at("y").to_number<double>() + e.at("height").to_number<double>();
    };
    EXPECT_GT(bottom(*Element(before, "news-more")), bottom(*Element(before, "news")));
    EXPECT_LE(bottom(*Element(after, "news-more")), bottom(*Element(after, "news")) + 0.01);

    EXPECT_TRUE(run.answers[12].at("save").is_null());
    EXPECT_DOUBLE_EQ(run.answers[8].at("seconds").to_number<double>(), 0.0);
}

TEST(PlayScripts, FailuresAnswerAndTheRunExitsOne) {
    Testing::TempFolder folder;
    const DriverRun run = Drive("failures.play", folder.Path().string());
    EXPECT_EQ(run.exitStatus, 1);
    const std::vector<bool> expected = {false, false, false, true,  false, true,  true,  false, false,
                                        false, false, false, false, false, false, false, false};
    EXPECT_EQ(OkValues(run), expected);
    for (const json::object& answer : run.answers) {
        if (!answer.at("ok").as_bool()) {
            EXPECT_FALSE(answer.at("error").as_string().empty());
        }
    }
    ASSERT_EQ(run.answers.size(), expected.size());
    EXPECT_EQ(run.answers[4].at("error").as_string(), "the target is covered");
    EXPECT_EQ(run.answers[1].at("error").as_string(), "the target is disabled");
}

// Width and height from a PNG's header, or zeros when the file is no PNG.
std::pair<std::uint32_t, std::uint32_t> PngSize(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::array<unsigned char, 24> header{};
    file.read(reinterpret_cast<char*>(header.data()), header.size());
    if (!file || header[1] != 'P' || header[2] != 'N' || header[3] != 'G') return {0, 0};
    const auto word = [&header](std::size_t at) {
        return std::uint32_t{header[at]} << 24 | std::uint32_t{header[at + 1]} << 16 |
               std::uint32_t{header[at + 2]} << 8 | std::uint32_t{header[at + 3]};
    };
    return {word(16), word(20)};
}

TEST(PlayScripts, ShotsAreTheWindowsSize) {
    for (const auto& [width, height] : {std::pair{1600u, 900u}, {1280u, 720u}, {2400u, 1080u}}) {
        Testing::TempFolder folder;
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        const DriverRun run = Drive("shot.play", folder.Path().string(), "--size " + size);
        EXPECT_EQ(run.exitStatus, 0) << size;
        EXPECT_EQ(OkValues(run), std::vector<bool>(4, true)) << size;
        EXPECT_EQ(PngSize(folder / "form.png"), std::pair(width, height)) << size;
        // ORVANDEL_KEEP_SHOTS=DIR keeps them for looking at.
        if (const char* keep = std::getenv("ORVANDEL_KEEP_SHOTS")) {
            std::filesystem::copy_file(folder / "form.png",
                                       std::filesystem::path(keep) / ("form-" + size + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
}

// A new account's first session, then the same device coming back: sign-up, the first hero picked by its
// figure, three rolls by hand, the automatic battle at top speed until the hero falls, and the report; then a
// wrong password, the right one, and the lobby and save as the first session left them.
TEST(PlayScripts, AFirstSessionEndsInDefeatAndIsThereOnTheNextSignIn) {
    Testing::TempFolder folder;
    const GameRun first = PlayGame("first_run.play", folder);
    ExpectClean(first, "first_run.play");
    const auto firstDumps = AnswersWith(first, "elements");
    ASSERT_EQ(firstDumps.size(), 3u);
    // The rolls were the player's own, with the automatic battle still off, and they hurt the enemy.
    EXPECT_EQ(TextOf(*firstDumps[1], "auto-battle-button"), "BATALHA AUTO  •  DESATIVADA");
    EXPECT_NE(TextOf(*firstDumps[1], "enemy-health-text"), TextOf(*firstDumps[0], "enemy-health-text"));
    EXPECT_NE(TextOf(*firstDumps[1], "dice-face"), "(not displayed)");
    const json::object& report = *firstDumps[2];
    EXPECT_TRUE(Shows(report, "RELATÓRIO DA FENDA"));
    EXPECT_TRUE(Shows(report, "DERROTA"));
    const json::object& save = AnswersWith(first, "save").back()->at("save").as_object();
    EXPECT_FALSE(save.at("accountId").as_string().empty());
    EXPECT_EQ(save.at("classId").as_string(), "guarda_do_portao_velho");
    EXPECT_EQ(save.at("deaths").to_number<int>(), 1);
    EXPECT_EQ(save.at("runsFinished").to_number<int>(), 1);
    EXPECT_GT(save.at("enemiesDefeated").to_number<int>(), 0);
    EXPECT_GT(save.at("gold").to_number<int>(), 0);
    EXPECT_GT(save.at("playerLevel").to_number<int>(), 1);
    EXPECT_FALSE(save.at("inventory").as_array().empty());  // the run's loot
    for (const char* shot : {"start-hero.png", "lobby.png", "combat.png", "report.png"}) {
        EXPECT_EQ(PngSize(folder / shot), std::pair(1600u, 900u)) << shot;
    }
    // The device's cache of the account's save, and the local server's database, are in the data folder.
    const std::string cache = "velmo_012_" + std::string(save.at("accountId").as_string()) + ".json";
    EXPECT_TRUE(std::filesystem::exists(folder / "data" / cache)) << cache;
    EXPECT_TRUE(std::filesystem::exists(folder / "data/server/server.db"));

    const GameRun again = PlayGame("return.play", folder);
    ExpectClean(again, "return.play");
    const auto dumps = AnswersWith(again, "elements");
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(TextOf(*dumps[0], "auth-username"), "aventura_01");  // the last name signed in
    const json::object* refused = Element(*dumps[1], "auth-status");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->at("text").as_string(), "401: Usuário ou senha inválidos.");
    EXPECT_TRUE(HasClass(*refused, "auth-status-error"));
    EXPECT_TRUE(Element(*dumps[1], "login-button")->at("enabled").as_bool());
    // Straight to the lobby, the hero already chosen, with the first session's level and gold.
    const json::object& lobby = *dumps[2];
    EXPECT_EQ(TextOf(lobby, "player-name"), "AVENTURA_01");
    EXPECT_EQ(TextOf(lobby, "gold-value"), std::to_string(save.at("gold").to_number<int>()));
    EXPECT_TRUE(TextOf(lobby, "level-value")
                    .starts_with("Nv. " + std::to_string(save.at("playerLevel").to_number<int>())));
    EXPECT_EQ(TextOf(lobby, "active-name"), "GUARDA DO PORTÃO VELHO");
    const json::object& loaded = again.answers.back().at("save").as_object();
    for (const char* field :
         {"accountId", "playerLevel", "playerExperience", "gold", "classId", "ownedCharacterIds",
          "activeCharacterId", "inventory", "equippedItems", "deaths", "lastRiftRun"}) {
        EXPECT_EQ(loaded.at(field), save.at(field)) << field;
    }
}

// A loopback port that nothing listens on: bound for a moment by the system's choice, then closed.
int ClosedLoopbackPort() {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    const bool bound = ::bind(socket, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                       ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    ::close(socket);
    EXPECT_TRUE(bound);
    return ntohs(address.sin_port);
}

TEST(PlayScripts, ADownServerIsReportedAndTheStartScreenStaysUsable) {
    Testing::TempFolder folder;
    const std::string manifest =
        "http://127.0.0.1:" + std::to_string(ClosedLoopbackPort()) + "/manifest.json";
    const GameRun run = PlayGame("server_down.play", folder, "--manifest " + manifest);
    ExpectClean(run, "server_down.play");
    const auto dumps = AnswersWith(run, "elements");
    ASSERT_EQ(dumps.size(), 2u);
    for (const json::object* dump : dumps) {
        const json::object* status = Element(*dump, "auth-status");
        ASSERT_TRUE(status);
        EXPECT_TRUE(status->at("text").as_string().starts_with("Não foi possível consultar")) << *status;
        EXPECT_TRUE(HasClass(*status, "auth-status-error"));
        EXPECT_TRUE(Element(*dump, "login-button")->at("enabled").as_bool());
        EXPECT_TRUE(Element(*dump, "register-button")->at("enabled").as_bool());
    }
    // The settings and the exit panel opened and closed again; nobody signed in.
    EXPECT_FALSE(Element(*dumps[1], "velmo-v23-overlay"));
    EXPECT_TRUE(run.answers.back().contains("elements"));
    EXPECT_FALSE(std::filesystem::exists(folder / "data/server"));
}

// Where a slider's handle stands along it, from 0 to 1.
double SliderFraction(const json::object& dump, std::string_view name) {
    const json::object* slider = Element(dump, name);
    if (!slider) return -1.0;
    const auto& elements = dump.at("elements").as_array();
    for (std::size_t i = 0; i + 1 < elements.size(); ++i) {
        if (&elements[i].as_object() != slider) continue;
        for (std::size_t j = i + 1; j < elements.size(); ++j) {
            const json::object& part = elements[j].as_object();
            if (!HasClass(part, "slider__dragger")) continue;
            const double x = slider->at("x").to_number<double>();
            const double width =
                slider->at("width").to_number<double>() - part.at("width").to_number<double>();
            return (part.at("x").to_number<double>() - x) / width;
        }
    }
    return -1.0;
}

TEST(PlayScripts, VolumesStayWhereTheSlidersLeftThem) {
    Testing::TempFolder folder;
    const GameRun first = PlayGame("volumes.play", folder);
    ExpectClean(first, "volumes.play");
    const GameRun second = PlayGame("volumes.play", folder);
    ExpectClean(second, "volumes.play");
    const json::object& stored = *AnswersWith(first, "elements").front();
    const json::object& kept = *AnswersWith(second, "elements").front();
    const struct {
        const char* slider;
        const char* key;
        double initial;
    } volumes[] = {{"volume-master", "master", 1.0},
                   {"volume-music", "music", 0.8},
                   {"volume-effects", "effects", 0.85}};
    std::ifstream file(folder / "data/preferences.json");
    const json::value preferences = json::parse(std::string(std::istreambuf_iterator<char>(file), {}));
    for (const auto& volume : volumes) {
        EXPECT_NEAR(SliderFraction(stored, volume.slider), volume.initial, 0.02) << volume.slider;
        EXPECT_NEAR(SliderFraction(kept, volume.slider), 0.5, 0.02) << volume.slider;
        const json::value& value = preferences.at("floats").at(std::string("velmo.v23.audio.") + volume.key);
        EXPECT_NEAR(value.to_number<double>(), 0.5, 0.02) << volume.key;
    }
}

// Whether the shell's overlay is up, and which of its panels by its title.
std::string ShellPanel(const json::object& dump) {
    if (!Element(dump, "velmo-v23-overlay")) return "none";
    for (const char* title : {"CONFIGURAÇÕES", "ABANDONAR A FENDA?", "SAIR DO VELMO?"}) {
        if (Shows(dump, title)) return title;
    }
    return "(an untitled panel)";
}

// Escape on the start screen, the hero selection, the lobby (bare and with a page open) and in the rift,
// and in the shell's panels: what the shell does with the key on each.
TEST(PlayScripts, TheBackKeyOnEachScreen) {
    Testing::TempFolder folder;
    // Names, texts and sprites, never window pixels: the scripts play at any size.
    const GameRun run = PlayGame("back_key.play", folder, "--size 1280x720");
    ExpectClean(run, "back_key.play");
    const auto dumps = AnswersWith(run, "elements");
    ASSERT_EQ(dumps.size(), 8u);
    std::vector<std::string> panels;
    for (const json::object* dump : dumps) panels.push_back(ShellPanel(*dump));
    EXPECT_EQ(panels, (std::vector<std::string>{"SAIR DO VELMO?", "none", "none", "SAIR DO VELMO?", "none",
                                                "CONFIGURAÇÕES", "CONFIGURAÇÕES", "none"}));
    // Back from the hero selection: the start screen, with the account still signed in to the flow.
    EXPECT_TRUE(Element(*dumps[2], "login-button"));
    EXPECT_FALSE(Element(*dumps[2], "confirm-button"));
    // The lobby closed its own page; the run's settings offer the way back to the city, the lobby's do not.
    EXPECT_TRUE(Element(*dumps[3], "rift-portal"));
    EXPECT_FALSE(Element(*dumps[4], "modal-window"));
    EXPECT_FALSE(Shows(*dumps[3], "VOLTAR À CIDADE (ABANDONAR FENDA)"));
    EXPECT_TRUE(Shows(*dumps[5], "VOLTAR À CIDADE (ABANDONAR FENDA)"));
    // The run goes on under the closed settings.
    EXPECT_TRUE(Element(*dumps[7], "roll-dice-button"));
}

TEST(PlayScripts, ARunAbandonedOnTheCombatScreenIsReportedInTheLobby) {
    Testing::TempFolder folder;
    const GameRun run = PlayGame("abandon.play", folder, "--size 2400x1080");
    ExpectClean(run, "abandon.play");
    const auto dumps = AnswersWith(run, "elements");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_TRUE(Shows(*dumps[0], "RELATÓRIO DA FENDA"));
    EXPECT_TRUE(Shows(*dumps[0], "ABANDONADA"));
    EXPECT_FALSE(Element(*dumps[0], "roll-dice-button"));
    // The back key closes the report; the lobby's summary keeps the run.
    EXPECT_FALSE(Shows(*dumps[1], "RELATÓRIO DA FENDA"));
    EXPECT_EQ(ShellPanel(*dumps[1]), "none");
    EXPECT_TRUE(TextOf(*dumps[1], "run-summary").starts_with("Última Fenda: abandonada"))
        << TextOf(*dumps[1], "run-summary");
    const json::object& save = run.answers.back().at("save").as_object();
    EXPECT_EQ(save.at("runsStarted").to_number<int>(), 1);
    EXPECT_EQ(save.at("deaths").to_number<int>(), 0);
    EXPECT_TRUE(save.at("lastRiftRun").at("abandoned").as_bool());
}

// A prepared save is the server's next version of the account, and the next sign-in takes it over the
// device's cache: the lobby shows its ten-digit balances and the signed-in save holds them.
TEST(PlayScripts, APreparedSaveIsWhatTheNextSignInFinds) {
    Testing::TempFolder folder;
    PrepareAccount(folder, "rich.json");
    const GameRun run = PlayGame("prepared/sign_in.play", folder);
    ExpectClean(run, "prepared/sign_in.play");
    const json::object& lobby = *AnswersWith(run, "elements").front();
    EXPECT_EQ(TextOf(lobby, "gold-value"), "2147000000");
    EXPECT_EQ(TextOf(lobby, "active-name"), "GUARDA DO PORTÃO VELHO");
    const json::object& save = run.answers.back().at("save").as_object();
    EXPECT_EQ(save.at("gold").to_number<int>(), 2147000000);
    EXPECT_EQ(save.at("soulEssence").to_number<int>(), 1250000000);
    EXPECT_EQ(save.at("classId").as_string(), "guarda_do_portao_velho");
}

}  // namespace
}  // namespace Velmo::App
