#pragma once

// The monkey: a seeded player that clicks, types, presses Enter, Escape and the back key, waits (long
// enough for automatic battles and timers), sends the app to the background and back, signs in and out
// of a few accounts and restarts the game on its data folder, on every screen it reaches, while the
// fault proxy in front of the real local server fails requests at random and sometimes stops listening.
// After every step it checks that nothing is stuck, that no number of the save is negative or not a
// number, and that no progress went back; at the end, with faults off and after a last sync, that the
// server holds what the device holds. A finding names the seed, the step and the last actions, written
// as driver commands (faults as comments), so the run can be replayed and cut down.

#include <cstdint>
#include <string>
#include <vector>

namespace Velmo::Monkey {

struct MonkeyOptions {
    std::uint64_t seed = 1;
    // The game's content folder; the run plays a copy of it.
    std::string contentFolder;
    // A save overlay (as tests/play/saves/ holds) laid on the first account's stored save once it has
    // signed up, as another device's progress, so that the monkey reaches what costs a fortune; none
    // when empty.
    std::string firstAccountOverlay;
    int steps = 300;
    // Wall-clock bound of the run, 0 for none; the run stops at the first step past it.
    double wallSeconds = 0.0;
    // The longest of the random waits, in virtual seconds.
    double longestWait = 600.0;
    // Every action on standard error as it happens, for a replay of the whole run.
    bool trace = false;
};

struct MonkeyReport {
    int steps = 0;
    double virtualSeconds = 0.0;
    double wallSeconds = 0.0;
    int signIns = 0;
    int restarts = 0;
    int faults = 0;
    // The distinct warnings and errors the game logged, each with its count.
    std::vector<std::string> logged;
    // Empty when every check held; the run stops at the first.
    std::vector<std::string> findings;
};

MonkeyReport RunMonkey(const MonkeyOptions& options);

}  // namespace Velmo::Monkey
