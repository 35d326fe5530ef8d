#pragma once

// What every fuzz program shares: a log that drops its lines (a reader's warnings on each of millions of
// inputs would cost more than the reading), a scratch folder of its own, and the input as text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace Velmo::Fuzz {

class DroppedLog final : public Engine::LogSink {
public:
    void Write(Engine::LogLevel, std::string_view) override {}
};

inline void DropLog() {
    static DroppedLog sink;
    Engine::Log::SetSink(&sink);
}

// A new folder under the system's temporary folder, for the life of the process; the run's end leaves it to
// the system's cleaning, since libFuzzer leaves by exit() from any thread.
inline std::filesystem::path ScratchFolder(std::string_view name) {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A broken invariant: libFuzzer reports the abort with the input that caused it.
inline void Require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace Velmo::Fuzz
