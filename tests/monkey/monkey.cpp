/*
 * Plays the game with seeded random moves against a server that can fail, and stops at the first
 * finding. Play prepares content, server and game through Start, then alternates one random action
 * with one check until a finding, the step count or the time limit ends the loop. Choices come
 * from a single generator, so adding, removing or reordering a draw changes what a given seed
 * plays from there on. Commands pass through Do into a short history, which Find prints together
 * with the recent log lines.
 */
#include "monkey.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>

#include <boost/json.hpp>
#include <fmt/format.h>

#include "app/drive/displayed_elements.h"
#include "app/drive/target.h"
#include "app/prepared_save.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "monkey_content.h"
#include "monkey_moves.h"
#include "monkey_run.h"

namespace Velmo::Monkey {

namespace json = boost::json;

namespace {

// Counts history entries, not actions: repeats of the same line share one entry, so a finding can
// reach back further than 30 actions.
constexpr std::size_t kHistory = 30;

// StartGame draws an index from 0 to 2, so a size added here is not picked until that range grows
// too.
const Engine::WindowSize kSizes[] = {{1600, 900}, {1280, 720}, {2400, 1080}};

// Leaves simple words bare and quotes the rest, so a history line can be read word by word:
// name:login-button stays as it is, while text:TROCAR CONTA gets quotes for its space. An empty
// word becomes a visible pair of quotes.
std::string Quote(const std::string& word) {
    bool plain = !word.empty();
    for (const char c : word) plain = plain && c > ' ' && c != '\'' && c != '"' && c != '#' && c != '\\';
    if (plain) return word;
    // JSON's escapes, so control characters stay on one line; the driver's own quoting is simpler.
    return json::serialize(json::value(word));
}

}  // namespace

MonkeyRun::MonkeyRun(const MonkeyOptions& options) : options_(options), random_(options.seed) {
    for (const char* letter : {"a", "b", "c"})
        accounts_.push_back({std::string("macaco_") + letter, std::string("senha-macaco-") + letter});
}

MonkeyReport MonkeyRun::Play() {
    const auto began = std::chrono::steady_clock::now();
    auto wall = [&began] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    };
    // The sink and the global generator belong to the whole process, so two runs must not overlap
    // in it. Both are set before Start, so that the start-up is logged and seeded as well.
    Engine::Log::SetSink(&log_);
    Engine::SeedGlobalRandom(options_.seed);
    if (Start()) {
        for (step_ = 1; step_ <= options_.steps && report_.findings.empty(); ++step_) {
            // A limit of zero or less means none. It is looked at between steps only, so one long
            // step can run past it.
            if (options_.wallSeconds > 0.0 && wall() > options_.wallSeconds) break;
            Step();
            Check();
            report_.steps = step_;
        }
        if (report_.findings.empty()) FinalSync();
    }
    if (game_) virtualBefore_ += game_->VirtualSeconds();
    // The game goes before the server, so it still has its server while it shuts down. The sink is
    // detached after both, which keeps their last lines in the count reported below.
    game_.reset();
    server_.reset();
    Engine::Log::SetSink(nullptr);
    report_.virtualSeconds = virtualBefore_;
    report_.wallSeconds = wall();
    report_.logged = log_.Counted();
    return report_;
}

bool MonkeyRun::Start() {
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
    // A failed sign-in is no reason to stop: Step tries again whenever the password field is
    // ready.
    SignIn(accounts_[0]);
    if (!options_.firstAccountOverlay.empty()) return Enrich();
    return true;
}

bool MonkeyRun::Enrich() {
    std::ifstream file(options_.firstAccountOverlay);
    const std::string overlay((std::istreambuf_iterator<char>(file)), {});
    // The game is closed before its account's stored save is changed underneath it; a fresh one
    // then signs in to the changed copy.
    game_->Finish();
    // The server is the one the proxy stands before; its folder is what the overlay calls a data folder.
    if (const Engine::Status laid = App::OverlayStoredSave(folder_.Path(), accounts_[0].name, overlay);
        !laid) {
        Find("the overlay could not be laid: " + laid.Error());
        return false;
    }
    Note("# " + accounts_[0].name + "'s stored save gets " + options_.firstAccountOverlay);
    if (!StartGame()) return false;
    SignIn(accounts_[0]);
    // The sign-in set this device's own last change aside for the overlaid copy, as it should.
    archives_ = ArchiveCount();
    return true;
}

// Also serves restarts: the data folder stays the same, so the old game is destroyed before the
// new one opens it. Its virtual seconds are added up first, as a new game has a clock of its own:
// runs of 40 s and 25 s report 65 s.
bool MonkeyRun::StartGame() {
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

// Both ends are included, so Draw(0, 9) < 3 holds three times in ten. The low end must not exceed
// the high one, which is why lists are checked for being non-empty before an index is drawn.
int MonkeyRun::Draw(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

double MonkeyRun::DrawSeconds(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random_);
}

void MonkeyRun::Note(std::string line) {
    if (options_.trace) std::fprintf(stderr, "monkey %d: %s\n", step_, line.c_str());
    // Polling repeats itself: one line with a count.
    if (!history_.empty() && history_.back().first == line) {
        // Only a line equal to the one just before it is counted; the same action after a
        // different one gets a new entry.
        ++history_.back().second;
        return;
    }
    history_.emplace_back(std::move(line), 1);
    if (history_.size() > kHistory) history_.pop_front();
}

// The driver gets the raw words; quoting is for the history alone. A refused command is noted with
// its error and is not a finding, since random play often asks for what cannot be done.
bool MonkeyRun::Do(const std::vector<std::string>& words) {
    std::string line;
    for (const std::string& word : words) line += (line.empty() ? "" : " ") + Quote(word);
    const App::Answer answer = game_->Drive().Execute(words);
    if (!answer.IsOk()) line += "  # " + answer.ErrorMessage();
    Note(std::move(line));
    return answer.IsOk();
}

bool MonkeyRun::Shown(const std::string& target) {
    auto parsed = App::ParseTarget(target);
    return parsed && App::FindTarget(*parsed, game_->Host()).has_value();
}

// Displayed, enabled and not covered by anything.
bool MonkeyRun::FieldReady(const std::string& target) {
    // Cuts the kind off the target, so "name:login-button" is looked up as "login-button". A
    // target without a colon is used whole, because npos + 1 wraps to 0.
    const std::string name = target.substr(target.find(':') + 1);
    for (const Actionable& a : ActionableNow(game_->Host())) {
        if (a.name == name && !a.outOfSight) return true;
    }
    return false;
}

std::string MonkeyRun::TextOf(const std::string& target) {
    auto parsed = App::ParseTarget(target);
    const auto found = parsed ? App::FindTarget(*parsed, game_->Host()) : std::nullopt;
    return found && found->displayed.element ? App::ShownText(*found->displayed.element) : "(not displayed)";
}

// Adding to the findings is what ends the run, as Play's loop goes on only while there are none.
void MonkeyRun::Find(const std::string& what) {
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
bool MonkeyRun::SignIn(Account& account) {
    if (!Do({"until", "name:auth-password", "20"})) return false;
    // A sign-in still on its way keeps the buttons disabled.
    for (int tries = 0; tries < 20 && !FieldReady("name:login-button"); ++tries) Do({"wait", "0.5"});
    if (Shown("name:auth-username")) Do({"type", "name:auth-username", account.name});
    Do({"type", "name:auth-password", account.password});
    const bool registering = !account.registered;
    // Where the button cannot be clicked, Enter is tried as the other way to submit.
    if (!Do({"click", registering ? "name:register-button" : "name:login-button"})) Do({"key", "Enter"});
    ++report_.signIns;
    for (int tries = 0; tries < 40; ++tries) {
        if (Shown("name:confirm-button") || Shown("text:ENTRAR NA FENDA")) {
            // Either screen proves that the account exists, so this is set before the hero is
            // picked; a failed pick must not lead to a second registration.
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

bool MonkeyRun::PickFirstHero() {
    // The screen takes clicks from the frame after it shows.
    Do({"wait", "0.5"});
    Do({"click", fmt::format("sprite:hero-figure-{}", Draw(1, 4))});
    Do({"click", "name:confirm-button"});
    return Do({"until", "text:ENTRAR NA FENDA", "20"});
}

// Takes one random action. The first two cases test the screen before drawing, so they use up a
// draw only where they apply.
void MonkeyRun::Step() {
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
    // These pointers lead into `now`, which therefore has to stay unchanged until the action is
    // chosen.
    for (const Actionable& a : now) (a.kind == Actionable::Kind::Field ? fields : presses).push_back(&a);

    // The limits below are in thousandths: presses take 480 of 1000, fields the next 90. A case
    // with nothing to act on falls through to the next: a roll of 100 with no presses types into a
    // field, and with no fields either it presses Escape.
    const int roll = Draw(0, 999);
    if (roll < 480 && !presses.empty()) {
        Do(PressCommand(*presses[Draw(0, static_cast<int>(presses.size()) - 1)], now));
    } else if (roll < 570 && !fields.empty()) {
        const Actionable& field = *fields[Draw(0, static_cast<int>(fields.size()) - 1)];
        const auto& texts = HostileTexts();
        const std::string target = FieldTarget(field, now);
        // A field for which no target can be written is pressed instead, so the step still does
        // something.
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
        // Rounding to whole units can land on the far edge: 1599.7 in a window 1600 wide is sent
        // as 1600.
        Do({"tap", fmt::format("{:.0f}", DrawSeconds(0, size.width)),
            fmt::format("{:.0f}", DrawSeconds(0, size.height))});
    } else if (roll < 720) {
        // Pause and resume stay within one step, so later steps do not start paused. The wait
        // between them goes through Do and not Wait, which leaves the clock unchecked here.
        Do({"pause"});
        Do({"wait", fmt::format("{:.2f}", DrawSeconds(0.0, 5.0))});
        Do({"resume"});
    } else if (roll < 745) {
        // The longest wait must be at least 10 s, as the lower end of a draw may not exceed the
        // upper.
        Wait(DrawSeconds(10.0, options_.longestWait));
    } else if (roll < 805) {
        Note(server_->ArmRandomFault(random_));
        ++report_.faults;
    } else if (roll < 830) {
        server_->Heal(false);
        Note("# the network is back");
    } else if (roll < 845) {
        if (!FieldReady("name:cloud-rankings-button")) return Wait(DrawSeconds(0.05, 3.0));
        // The cloud panel's switch, which asks for a second click.
        Do({"click", "name:cloud-rankings-button"});
        Do({"wait", "0.5"});
        Do({"click", "text:TROCAR CONTA"});
        Do({"click", "text:TROCAR CONTA"});
    } else if (roll < 850) {
        Note("# the player closes the game");
        game_->Finish();
    } else {
        Wait(DrawSeconds(0.05, 3.0));
    }
}

void MonkeyRun::Wait(double seconds) {
    const double before = game_->VirtualSeconds();
    Do({"wait", fmt::format("{:.2f}", seconds)});
    // A frame is 1/60 s; the wait's own rounding is less than one.
    if (game_->VirtualSeconds() + 0.02 < before + seconds)
        Find(fmt::format("virtual time stood still: {:.2f} s of a {:.2f} s wait",
                         game_->VirtualSeconds() - before, seconds));
}

MonkeyReport RunMonkey(const MonkeyOptions& options) {
    MonkeyRun run(options);
    return run.Play();
}

}  // namespace Velmo::Monkey
