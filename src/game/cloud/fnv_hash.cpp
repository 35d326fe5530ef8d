/*
 * Mixes in each byte by XOR, then multiplies modulo 2^64; swapping those two steps would give a
 * different hash.
 */
#include "game/cloud/fnv_hash.h"

#include <cstdint>

namespace Velmo::Cloud {

std::string Fnv1aHex(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : bytes) {
        // Where char is signed, byte 0x80 would otherwise widen to 0xFFFFFFFFFFFFFF80 and change
        // the upper bits.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(16);
    for (int shift = 60; shift >= 0; shift -= 4) out.push_back(kHex[(hash >> shift) & 0xF]);
    return out;
}

}  // namespace Velmo::Cloud
