#pragma once

// Unpredictable bytes from the operating system, for seeds and identifiers.

#include <cstddef>
#include <cstdint>

namespace Velmo::Engine {

void FillEntropy(void* data, std::size_t size);
std::uint64_t EntropySeed();

}  // namespace Velmo::Engine
