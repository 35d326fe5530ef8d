#include "monkey.h"

#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <random>

#include <boost/json.hpp>
#include <fmt/format.h>

#include "app/drive/displayed_elements.h"
#include "app/drive/target.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "monkey_content.h"
#include "monkey_game.h"
#include "monkey_ledger.h"
#include "monkey_moves.h"
#include "monkey_server.h"
#include "support/temp_folder.h"

namespace Velmo::Monkey {

namespace json = boost::json;

namespace {

constexpr std::size_t kHistory = 30;
// Steps without anything to act on before the monkey tries its way out, and before it calls it stuck.
constexpr int kStepsBeforeEscape = 20;
constexpr int kStepsBeforeStuck = 200;
// Steps between two looks at the server's stored saves.
constexpr int kServerLookEvery = 10;
// How far the server's play time may trail the device's after a last sync: it is uploaded, not streamed.
constexpr double kPlayTimeSlack = 120.0;

const Engine::WindowSize kSizes[] = {{1600, 900}, {1280, 720}, {2400, 1080}};

// Counts the warnings and errors of the game and the server, which log from their own threads.
class CountingSink final : public Engine::LogSink {
public:
    void Write(Engine::LogLevel level, std::string_view message) override {
        std::lock_guard lock(mutex_);
        recent_.push_back(fmt::format("[{}] {}", Engine::Log::LevelName(level), message.substr(0, 200)));
        if (recent_.size() > kRecentLines) recent_.pop_front();
        if (level == Engine::LogLevel::Info) return;
        ++counts_[fmt::format("[{}] {}", Engine::Log::LevelName(level), message.substr(0, 200))];
    }
    // The last lines of every level, for a finding.
    std::vector<std::string> Recent() {
        std::lock_guard lock(mutex_);
        return {recent_.begin(), recent_.end()};
    }
    std::vector<std::string> Lines() {
        std::lock_guard lock(mutex_);
        std::vector<std::string> lines;
        for (const auto& [line, count] : counts_) lines.push_back(fmt::format("{} × {}", count, line));
        return lines;
    }

private:
    static constexpr std::size_t kRecentLines = 15;
    std::mutex mutex_;
    std::map<std::string, int> counts_;
    std::deque<std::string> recent_;
};

struct Account {
    std::string name;
    std::string password;
    bool registered = false;
};

std::string Quote(const std::string& word) {
    bool plain = !word.empty();
    for (const char c : word) plain = plain && c > ' ' && c != '\'' && c != '"' && c != '#' && c != '\\';
    if (plain) return word;
    // JSON's escapes, so control characters stay on one line; the driver's own quoting is simpler.
    return json::serialize(json::value(word));
}

class Run {
public:
    explicit Run(const MonkeyOptions& options) : options_(options), random_(options.seed) {
        for (const char* letter : {"a", "b", "c"})
            accounts_.push_back({std::string("macaco_") + letter, std::string("senha-macaco-") + letter});
    }

    MonkeyReport Play() {
        const auto began = std::chrono::steady_clock::now();
        auto wall = [&began] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        };
        Engine::Log::SetSink(&log_);
        Engine::SeedGlobalRandom(options_.seed);
        if (Start()) {
            for (step_ = 1; step_ <= options_.steps && report_.findings.empty(); ++step_) {
                if (options_.wallSeconds > 0.0 && wall() > options_.wallSeconds) break;
                Step();
                Check();
                report_.steps = step_;
            }
            if (report_.findings.empty()) FinalSync();
        }
        if (game_) virtualBefore_ += game_->VirtualSeconds();
        game_.reset();
        server_.reset();
        Engine::Log::SetSink(nullptr);
        report_.virtualSeconds = virtualBefore_;
        report_.wallSeconds = wall();
        report_.logged = log_.Lines();
        return report_;
    }

private:
    bool Start() {
        content_ = folder_ / "content";
        if (const Engine::Status copied = CopyContentForMonkey(options_.contentFolder, content_); !copied) {
            report_.findings.push_back("the content could not be copied: " + copied.Error());
            return false;
        }
        std::string error;
        server_ = MonkeyServer::Start(folder_ / "server", content_, error);
        if (!server_) {
            report_.findings.push_back("the server did not start: " + error);
            return false;
        }
        if (!StartGame()) return false;
        SignIn(accounts_[0]);
        return true;
    }

    bool StartGame() {
        if (game_) virtualBefore_ += game_->VirtualSeconds();
        game_.reset();
        const Engine::WindowSize size = kSizes[Draw(0, 2)];
        auto started = MonkeyGame::Start(folder_ / "data", content_, server_->ManifestUrl(), size);
        if (!started) {
            Find("the game did not start: " + started.Error());
            return false;
        }
        game_ = std::move(*started);
        Note(fmt::format("# the game starts at {}x{}", size.width, size.height));
        return true;
    }

    int Draw(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    double DrawSeconds(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random_);
    }

    void Note(std::string line) {
        if (options_.trace) std::fprintf(stderr, "monkey %d: %s\n", step_, line.c_str());
        // Polling repeats itself: one line with a count.
        if (!history_.empty() && history_.back().first == line) {
            ++history_.back().second;
            return;
        }
        history_.emplace_back(std::move(line), 1);
        if (history_.size() > kHistory) history_.pop_front();
    }

    bool Do(const std::vector<std::string>& words) {
        std::string line;
        for (const std::string& word : words) line += (line.empty() ? "" : " ") + Quote(word);
        const App::Answer answer = game_->Drive().Execute(words);
        if (!answer.IsOk()) line += "  # " + answer.ErrorMessage();
        Note(std::move(line));
        return answer.IsOk();
    }

    bool Shown(const std::string& target) {
        auto parsed = App::ParseTarget(target);
        return parsed && App::FindTarget(*parsed, game_->Host()).has_value();
    }

    // Displayed, enabled and not covered by anything.
    bool FieldReady(const std::string& target) {
        const std::string name = target.substr(target.find(':') + 1);
        for (const Actionable& a : ActionableNow(game_->Host())) {
            if (a.name == name && !a.outOfSight) return true;
        }
        return false;
    }

    std::string TextOf(const std::string& target) {
        auto parsed = App::ParseTarget(target);
        const auto found = parsed ? App::FindTarget(*parsed, game_->Host()) : std::nullopt;
        return found && found->displayed.element ? App::ShownText(*found->displayed.element)
                                                 : "(not displayed)";
    }

    void Find(const std::string& what) {
        std::string finding =
            fmt::format("seed {}, step {}: {}\nthe last actions:\n", options_.seed, step_, what);
        for (const auto& [line, times] : history_) {
            finding += "  " + line + (times > 1 ? fmt::format("  # × {}", times) : "") + "\n";
        }
        finding += "the last lines logged:\n";
        for (const std::string& line : log_.Recent()) finding += "  " + line + "\n";
        report_.findings.push_back(std::move(finding));
    }

    // Signs in from the start screen, registering an account the first time, and picks a first hero on
    // the way where the account has none.
    bool SignIn(Account& account) {
        if (!Do({"until", "name:auth-password", "20"})) return false;
        // A sign-in still on its way keeps the buttons disabled.
        for (int tries = 0; tries < 20 && !FieldReady("name:login-button"); ++tries) Do({"wait", "0.5"});
        if (Shown("name:auth-username")) Do({"type", "name:auth-username", account.name});
        Do({"type", "name:auth-password", account.password});
        const bool registering = !account.registered;
        if (!Do({"click", registering ? "name:register-button" : "name:login-button"})) Do({"key", "Enter"});
        ++report_.signIns;
        for (int tries = 0; tries < 40; ++tries) {
            if (Shown("name:confirm-button") || Shown("text:ENTRAR NA FENDA")) {
                account.registered = true;
                return Shown("name:confirm-button") ? PickFirstHero() : true;
            }
            Do({"wait", "0.5"});
        }
        Note("# the start screen says: " + TextOf("name:auth-status"));
        // A registration whose reply was lost made the account all the same, and a login refused may be
        // of one that never was: the next try does the other.
        account.registered = !account.registered;
        return false;
    }

    bool PickFirstHero() {
        // The screen takes clicks from the frame after it shows.
        Do({"wait", "0.5"});
        Do({"click", fmt::format("sprite:hero-figure-{}", Draw(1, 4))});
        Do({"click", "name:confirm-button"});
        return Do({"until", "text:ENTRAR NA FENDA", "20"});
    }

    void Step() {
        if (Shown("name:confirm-button") && Draw(0, 9) < 3) {
            Do({"click", fmt::format("sprite:hero-figure-{}", Draw(1, 4))});
            return;
        }
        if (FieldReady("name:auth-password") && Draw(0, 9) < 3) {
            SignIn(accounts_[Draw(0, static_cast<int>(accounts_.size()) - 1)]);
            return;
        }
        // Outages last a few steps.
        if (!server_->Listening() && Draw(0, 9) == 0) {
            server_->Heal(false);
            Note("# the network is back");
        }
        const std::vector<Actionable> now = ActionableNow(game_->Host());
        std::vector<const Actionable*> presses;
        std::vector<const Actionable*> fields;
        for (const Actionable& a : now) (a.kind == Actionable::Kind::Field ? fields : presses).push_back(&a);

        const int roll = Draw(0, 999);
        if (roll < 480 && !presses.empty()) {
            Do(PressCommand(*presses[Draw(0, static_cast<int>(presses.size()) - 1)], now));
        } else if (roll < 570 && !fields.empty()) {
            const Actionable& field = *fields[Draw(0, static_cast<int>(fields.size()) - 1)];
            const auto& texts = HostileTexts();
            const std::string target = FieldTarget(field, now);
            if (target.empty()) {
                Do(PressCommand(field, now));
            } else {
                Do({"type", target, texts[Draw(0, static_cast<int>(texts.size()) - 1)]});
            }
        } else if (roll < 630) {
            Do({"key", "Escape"});
        } else if (roll < 660) {
            Do({"key", "Enter"});
        } else if (roll < 670) {
            Do({"key", "Tab"});
        } else if (roll < 700) {
            const Engine::WindowSize size = game_->Host().WindowSize();
            Do({"tap", fmt::format("{:.0f}", DrawSeconds(0, size.width)),
                fmt::format("{:.0f}", DrawSeconds(0, size.height))});
        } else if (roll < 720) {
            Do({"pause"});
            Do({"wait", fmt::format("{:.2f}", DrawSeconds(0.0, 5.0))});
            Do({"resume"});
        } else if (roll < 745) {
            Wait(DrawSeconds(10.0, options_.longestWait));
        } else if (roll < 805) {
            Note(server_->ArmRandomFault(random_));
            ++report_.faults;
        } else if (roll < 830) {
            server_->Heal(false);
            Note("# the network is back");
        } else if (roll < 835) {
            Note("# the player closes the game");
            game_->Finish();
        } else {
            Wait(DrawSeconds(0.05, 3.0));
        }
    }

    void Wait(double seconds) {
        const double before = game_->VirtualSeconds();
        Do({"wait", fmt::format("{:.2f}", seconds)});
        // A frame is 1/60 s; the wait's own rounding is less than one.
        if (game_->VirtualSeconds() + 0.02 < before + seconds)
            Find(fmt::format("virtual time stood still: {:.2f} s of a {:.2f} s wait",
                             game_->VirtualSeconds() - before, seconds));
    }

    void Check() {
        if (game_->Host().HasQuit()) {
            Note("# the game quit; it starts again on the same data folder");
            ++report_.restarts;
            if (!StartGame()) return;
        }
        if (const std::optional<std::string> document = game_->Host().SaveDocument()) {
            CheckSave(*document, "the device");
        }
        if (step_ % kServerLookEvery == 0) LookAtServer();
        CheckArchives();
        CheckWayOut();
    }

    // The account's id, when the document is a save at all.
    std::optional<std::string> CheckSave(const std::string& document, const std::string& source) {
        boost::system::error_code error;
        const json::value save = json::parse(document, error);
        if (error || !save.is_object()) {
            Find(source + "'s save is not a JSON object");
            return std::nullopt;
        }
        for (const std::string& problem : BalanceProblems(save)) Find(source + "'s save holds " + problem);
        const json::value* id = save.get_object().if_contains("accountId");
        if (id == nullptr || !id->is_string()) return std::nullopt;
        const std::string account(id->get_string());
        for (const std::string& problem : ledger_.Observe(account, ProgressOf(save.get_object()), source))
            Find(problem);
        return account;
    }

    void LookAtServer() {
        for (const Account& account : accounts_) {
            const std::optional<ServerCopy> copy = server_->StoredSave(account.name);
            if (!copy) continue;
            if (auto id = CheckSave(copy->document, "the server")) {
                for (const std::string& problem : ledger_.ObserveVersion(*id, copy->version)) Find(problem);
            }
        }
    }

    // A device that is an account's only one never meets a copy it did not make: a pending change set
    // aside as divergent at a sign-in is progress the player no longer sees.
    void CheckArchives() {
        int archives = 0;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder_ / "data", error)) {
            if (entry.path().filename().string().find(".conflict.") != std::string::npos) ++archives;
        }
        if (archives > archives_) Find("the device set its pending progress aside as divergent");
        archives_ = archives;
    }

    // Nothing to act on for a while: the back key and Escape, a few times with waits, must lead to a
    // screen with something enabled, else the player is stuck there.
    void CheckWayOut() {
        if (!ActionableNow(game_->Host()).empty()) {
            withoutAction_ = 0;
            return;
        }
        if (++withoutAction_ < kStepsBeforeEscape) return;
        for (int press = 0; press < 3 && ActionableNow(game_->Host()).empty(); ++press) {
            Do({"resume"});
            Do({"key", "Escape"});
            Do({"wait", "1"});
        }
        if (!ActionableNow(game_->Host()).empty()) {
            withoutAction_ = 0;
        } else if (withoutAction_ >= kStepsBeforeStuck) {
            Find(fmt::format("nothing could be pressed for {} steps, Escape and waits included",
                             withoutAction_));
        }
    }

    // Faults off, the game closed and opened again and the account signed in once more, a sync or two
    // later the server must hold at least the device's progress.
    void FinalSync() {
        server_->Heal(true);
        Note("# the last sync: no more faults");
        std::optional<std::string> account;
        if (auto document = game_->Host().SaveDocument()) {
            boost::system::error_code error;
            const json::value save = json::parse(*document, error);
            if (!error && save.is_object()) {
                if (const json::value* id = save.get_object().if_contains("playerName");
                    id && id->is_string())
                    account = std::string(id->get_string());
            }
        }
        Account* last = &accounts_[0];
        for (Account& a : accounts_) {
            if (account && a.name == *account) last = &a;
        }
        game_->Finish();
        if (!StartGame()) return;
        // The monkey may have the account's state wrong; the second try does the other of register and login.
        if (!SignIn(*last) && !SignIn(*last)) {
            Find("with the faults off, " + last->name + " could not sign in again");
            return;
        }
        for (int round = 0; round < 3; ++round) {
            Do({"wait", "30"});
            const std::optional<std::string> document = game_->Host().SaveDocument();
            if (!document) {
                Find("the account signed out by itself after the last sign-in");
                return;
            }
            const json::value device = json::parse(*document);
            const std::optional<ServerCopy> copy = server_->StoredSave(last->name);
            std::vector<std::string> behind;
            if (!copy) {
                behind.push_back("the server holds no save");
            } else {
                const json::value held = json::parse(copy->document);
                for (std::string& lost :
                     ProgressLost(ProgressOf(device.get_object()), ProgressOf(held.get_object()))) {
                    if (lost.rfind("totalPlayTimeSeconds", 0) == 0 &&
                        ProgressOf(device.get_object())["totalPlayTimeSeconds"] -
                                ProgressOf(held.get_object())["totalPlayTimeSeconds"] <
                            kPlayTimeSlack)
                        continue;
                    behind.push_back(std::move(lost));
                }
            }
            if (behind.empty()) return;
            if (round == 2) {
                std::string what =
                    "after the last sync the server is behind the device of " + last->name + ":";
                for (const std::string& field : behind) what += " " + field + ";";
                Find(what);
            }
        }
    }

    MonkeyOptions options_;
    std::mt19937_64 random_;
    Testing::TempFolder folder_;
    std::filesystem::path content_;
    CountingSink log_;
    std::unique_ptr<MonkeyServer> server_;
    std::unique_ptr<MonkeyGame> game_;
    ProgressLedger ledger_;
    std::deque<std::pair<std::string, int>> history_;
    std::vector<Account> accounts_;
    MonkeyReport report_;
    int step_ = 0;
    int withoutAction_ = 0;
    int archives_ = 0;
    double virtualBefore_ = 0.0;
};

}  // namespace

MonkeyReport RunMonkey(const MonkeyOptions& options) {
    Run run(options);
    return run.Play();
}

}  // namespace Velmo::Monkey
