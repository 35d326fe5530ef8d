/*
 * Records SIGINT and SIGTERM in one atomic flag, which ordinary code later polls or takes.
 */
#include "engine/desktop/quit_signals.h"

#include <atomic>
#include <csignal>
#include <mutex>

namespace Velmo::Engine {
namespace {

std::atomic<bool> quitRequested{false};
// A flag built on a lock could deadlock if the signal interrupted the thread holding it.
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler needs a lock-free flag");

extern "C" void OnQuitSignal(int) { quitRequested.store(true, std::memory_order_relaxed); }

}  // namespace

void InstallQuitSignalHandlers() {
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction action = {};
        action.sa_handler = OnQuitSignal;
        sigemptyset(&action.sa_mask);
        // Restarting interrupted calls keeps blocking reads elsewhere (curl, files) from failing with EINTR.
        action.sa_flags = SA_RESTART;
        sigaction(SIGINT, &action, nullptr);
        sigaction(SIGTERM, &action, nullptr);
    });
}

// Reading and clearing are one step, so a signal landing between them cannot be wiped unseen; two
// signals before a call give one true.
bool TakeQuitSignal() { return quitRequested.exchange(false, std::memory_order_relaxed); }

bool QuitSignalPending() { return quitRequested.load(std::memory_order_relaxed); }

}  // namespace Velmo::Engine
