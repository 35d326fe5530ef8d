/*
 * Fills a table from the seed, then draws by subtracting two entries and writing the result back,
 * so each draw changes the state that later ones read. The constants, the order of steps and the
 * wrap-around all shape the sequence.
 */
#include "game/definitions/subtractive_random.h"

#include <cstdlib>

namespace Velmo::RPG {

namespace {

constexpr std::int32_t kBig = 2147483647;
constexpr std::int32_t kSeed = 161803398;

// a - b and a + b with 32-bit wrap-around, which signed arithmetic would leave undefined.
std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace

SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
    // The absolute value of INT32_MIN does not fit in 32 bits, so kBig stands in. Seeds 7 and -7
    // give the same sequence.
    const std::int32_t magnitude = seed == INT32_MIN ? kBig : std::abs(seed);
    std::int32_t mj = WrapSub(kSeed, magnitude);
    table_[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so i = 1, 2, 3 fill slots 21, 42, 8 and the loop reaches each
        // of 1..54 once.
        const int ii = (21 * i) % 55;
        table_[ii] = mk;
        mk = WrapSub(mj, mk);
        if (mk < 0) mk = WrapAdd(mk, kBig);
        mj = table_[ii];
    }
    for (int round = 0; round < 4; ++round) {
        for (int i = 1; i < 56; ++i) {
            table_[i] = WrapSub(table_[i], table_[1 + (i + 30) % 55]);
            if (table_[i] < 0) table_[i] = WrapAdd(table_[i], kBig);
        }
    }
}

std::int32_t SubtractiveRandom::NextRaw() {
    // Both indexes wrap from 55 to 1, past slot 0, and keep their distance. The first draw takes
    // entry 22 from entry 1.
    if (++inext_ >= 56) inext_ = 1;
    if (++inextp_ >= 56) inextp_ = 1;
    std::int32_t r = WrapSub(table_[inext_], table_[inextp_]);
    // Keeps the draw below kBig, so that the sample in NextBelow stays under 1 and the result
    // under n.
    if (r == kBig) r = kBig - 1;
    if (r < 0) r = WrapAdd(r, kBig);
    table_[inext_] = r;
    return r;
}

std::int32_t SubtractiveRandom::NextBelow(std::int32_t n) {
    if (n < 0) return 0;
    // The double nearest 1 / 2147483647.
    const double sample = static_cast<double>(NextRaw()) * 4.656612875245797e-10;
    return static_cast<std::int32_t>(sample * static_cast<double>(n));
}

}  // namespace Velmo::RPG
