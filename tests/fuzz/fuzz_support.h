#pragma once

// What every fuzz program shares: a log that drops its lines (a reader's warnings on each of millions of
// inputs would cost more than the reading), a scratch folder of its own, the input as text, and a check.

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

// A new folder for the life of the process, removed when it exits, in memory where the system has a folder
// there, so that the durable writes of the readers cost no disk.
inline std::filesystem::path ScratchFolder(std::string_view name) {
    struct Removed {
        std::filesystem::path folder;
        ~Removed() {
            std::error_code error;
            std::filesystem::remove_all(folder, error);
        }
    };
    const std::filesystem::path memory = "/dev/shm";
    std::error_code error;
    const std::filesystem::path parent =
        std::filesystem::is_directory(memory, error) ? memory : std::filesystem::temp_directory_path();
    std::string pattern = (parent / (std::string(name) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    static Removed removed{pattern};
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
