/*
 * Fills a buffer with random bytes from the kernel, and completes it from the library's random
 * device if the kernel call fails.
 */
#include "engine/core/entropy.h"

#include <cerrno>
#include <random>

#include <sys/random.h>

namespace Velmo::Engine {

void FillEntropy(void* data, std::size_t size) {
    auto* bytes = static_cast<unsigned char*>(data);
    std::size_t filled = 0;
    while (filled < size) {
        // One call may return fewer bytes than asked, so the loop continues after those already
        // filled. An interrupted call (EINTR) is simply retried.
        const ssize_t got = getrandom(bytes + filled, size - filled, 0);
        if (got > 0) {
            filled += static_cast<std::size_t>(got);
        } else if (got < 0 && errno != EINTR) {
            break;
        }
    }
    // Kernels without getrandom: the library's device, which reads /dev/urandom.
    if (filled < size) {
        std::random_device device;
        // Keeps the bytes already filled and takes the low byte of one device value for each that
        // remains.
        for (; filled < size; ++filled) bytes[filled] = static_cast<unsigned char>(device());
    }
}

std::uint64_t EntropySeed() {
    std::uint64_t seed = 0;
    FillEntropy(&seed, sizeof seed);
    return seed;
}

}  // namespace Velmo::Engine
