#pragma once

// Sends requests at once, so that a test sees how the server settles a race.

#include <atomic>
#include <cstddef>
#include <thread>
#include <type_traits>
#include <vector>

namespace Velmo::Testing {

// Calls `send(i)` for each i below `count`, each on its own thread. The threads wait until all of them
// have started, since a thread that began alone would finish before the next one and race nobody.
// Gives each call's result at its index.
template <typename Send>
std::vector<std::invoke_result_t<Send&, int>> RaceRequests(int count, Send send) {
    std::vector<std::invoke_result_t<Send&, int>> results(static_cast<std::size_t>(count));
    std::atomic<int> ready = 0;
    std::vector<std::thread> threads;
    for (int i = 0; i < count; ++i) {
        threads.emplace_back([&, i] {
            ++ready;
            while (ready < count) std::this_thread::yield();
            results[static_cast<std::size_t>(i)] = send(i);
        });
    }
    for (std::thread& thread : threads) thread.join();
    return results;
}

}  // namespace Velmo::Testing
