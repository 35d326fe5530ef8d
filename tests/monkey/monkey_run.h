#pragma once

// One seed of the monkey from start to end: its world (the server behind the fault proxy, the game on a
// data folder of its own, three accounts) and what it has seen. Its moves are in monkey.cpp, its checks
// in monkey_checks.cpp.

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "monkey.h"
#include "monkey_game.h"
#include "monkey_ledger.h"
#include "monkey_log.h"
#include "monkey_server.h"
#include "support/temp_folder.h"

namespace Velmo::Monkey {

class MonkeyRun {
public:
    explicit MonkeyRun(const MonkeyOptions& options);
    MonkeyReport Play();

private:
    struct Account {
        std::string name;
        std::string password;
        // As far as the monkey knows.
        bool registered = false;
    };

    // monkey.cpp: the world, the moves and the record of them.
    bool Start();
    // Lays the overlay on the first account, from the server's side, and signs it in again.
    bool Enrich();
    bool StartGame();
    int Draw(int low, int high);
    double DrawSeconds(double low, double high);
    void Note(std::string line);
    bool Do(const std::vector<std::string>& words);
    bool Shown(const std::string& target);
    bool FieldReady(const std::string& target);
    std::string TextOf(const std::string& target);
    void Find(const std::string& what);
    bool SignIn(Account& account);
    bool PickFirstHero();
    void Step();
    void Wait(double seconds);

    // monkey_checks.cpp
    void Check();
    std::optional<std::string> CheckSave(const std::string& document, const std::string& source);
    void LookAtServer();
    void CheckArchives();
    int ArchiveCount() const;
    void CheckWayOut();
    void FinalSync();

    MonkeyOptions options_;
    std::mt19937_64 random_;
    Testing::TempFolder folder_;
    std::filesystem::path content_;
    MonkeyLog log_;
    std::unique_ptr<MonkeyServer> server_;
    std::unique_ptr<MonkeyGame> game_;
    ProgressLedger ledger_;
    // The last actions, each with the number of times it came in a row.
    std::deque<std::pair<std::string, int>> history_;
    std::vector<Account> accounts_;
    MonkeyReport report_;
    int step_ = 0;
    int withoutAction_ = 0;
    std::string lastSignature_;
    int unchanged_ = 0;
    int archives_ = 0;
    double virtualBefore_ = 0.0;
};

}  // namespace Velmo::Monkey
