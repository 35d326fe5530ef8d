// The monkey's checks after every step, and the last sync at the end.

#include <filesystem>

#include <boost/json.hpp>
#include <fmt/format.h>

#include "monkey_moves.h"
#include "monkey_run.h"

namespace Velmo::Monkey {

namespace json = boost::json;

namespace {

// Steps without anything to act on before the monkey tries its way out, and before it calls it stuck.
constexpr int kStepsBeforeEscape = 20;
constexpr int kStepsBeforeStuck = 200;
// Steps between two looks at the server's stored saves.
constexpr int kServerLookEvery = 10;

}  // namespace

void MonkeyRun::Check() {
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
std::optional<std::string> MonkeyRun::CheckSave(const std::string& document, const std::string& source) {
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

void MonkeyRun::LookAtServer() {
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
void MonkeyRun::CheckArchives() {
    const int archives = ArchiveCount();
    if (archives > archives_) Find("the device set its pending progress aside as divergent");
    archives_ = archives;
}

int MonkeyRun::ArchiveCount() const {
    int archives = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder_ / "data", error)) {
        if (entry.path().filename().string().find(".conflict.") != std::string::npos) ++archives;
    }
    return archives;
}

// Nothing to act on for a while: the back key and Escape, a few times with waits, must lead to a
// screen with something enabled, else the player is stuck there. And whatever the monkey does, the
// screen must change within a while: a modal whose only ways out do nothing is stuck too.
void MonkeyRun::CheckWayOut() {
    std::string signature;
    for (const Actionable& a : ActionableNow(game_->Host())) signature += a.name + "\x1f" + a.text + "\x1e";
    if (signature != lastSignature_) {
        lastSignature_ = signature;
        unchanged_ = 0;
    } else if (++unchanged_ >= kStepsBeforeStuck) {
        Find(fmt::format("the screen stayed the same for {} steps", unchanged_));
    }
    if (!signature.empty()) {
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
        Find(fmt::format("nothing could be pressed for {} steps, Escape and waits included", withoutAction_));
    }
}

// Faults off, the game closed and opened again and the account signed in once more, a sync or two
// later the server must hold at least the device's progress.
void MonkeyRun::FinalSync() {
    server_->Heal(true);
    Note("# the last sync: no more faults");
    std::optional<std::string> account;
    if (auto document = game_->Host().SaveDocument()) {
        boost::system::error_code error;
        const json::value save = json::parse(*document, error);
        if (!error && save.is_object()) {
            if (const json::value* id = save.get_object().if_contains("playerName"); id && id->is_string())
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
            behind = ServerBehind(ProgressOf(device.get_object()),
                                  ProgressOf(json::parse(copy->document).get_object()));
        }
        if (behind.empty()) return;
        if (round == 2) {
            std::string what = "after the last sync the server is behind the device of " + last->name + ":";
            for (const std::string& field : behind) what += " " + field + ";";
            Find(what);
        }
    }
}

}  // namespace Velmo::Monkey
