/*
 * Builds a table of level costs that grow by a tenth per level, with running totals, and answers
 * level and XP questions from it. The constructor fills both tables once; the const lookups then
 * only read them, so one curve can be shared through ForBase. Past the table each level costs the
 * int32 maximum.
 */
#include "game/definitions/battle_pass_curve.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <mutex>

#include "engine/core/numbers.h"

namespace Velmo::RPG {

namespace {

constexpr std::int32_t kMaxCost = std::numeric_limits<std::int32_t>::max();

// 128 bits are needed: a mantissa of 28 digits times 11 can reach 30 digits, beyond any 64-bit
// integer.
__extension__ typedef unsigned __int128 Wide;

// A non-negative decimal: mantissa / 10^scale.
struct Decimal {
    Wide mantissa = 0;
    int scale = 0;
};

Wide PowerOfTen(int exponent) {
    Wide value = 1;
    for (int i = 0; i < exponent; ++i) value *= 10;
    return value;
}

int DigitCount(Wide value) {
    int digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

// value x 1.10, kept to 28 significant digits with halves to even.
Decimal TimesOnePointOne(Decimal value) {
    // Times 11 with one more decimal place is times 1.1: 100 becomes 1100 at scale 1, which is
    // 110.0.
    value.mantissa *= 11;
    value.scale += 1;
    const int excess = DigitCount(value.mantissa) - 28;
    if (excess > 0 && value.scale > 0) {
        const int drop = std::min(excess, value.scale);
        const Wide divisor = PowerOfTen(drop);
        Wide quotient = value.mantissa / divisor;
        const Wide remainder = value.mantissa % divisor;
        const Wide half = divisor / 2;
        // On an exact half the even neighbour wins: dropping the last digit of 25 gives 2, of 35
        // gives 4.
        if (remainder > half || (remainder == half && (quotient & 1) != 0)) ++quotient;
        value.mantissa = quotient;
        value.scale -= drop;
    }
    return value;
}

bool AtLeast(const Decimal& value, std::int64_t bound) {
    return value.mantissa >= static_cast<Wide>(bound) * PowerOfTen(value.scale);
}

std::int64_t Ceiling(const Decimal& value) {
    const Wide unit = PowerOfTen(value.scale);
    // Adding unit - 1 makes the integer division round up: 12.1 is 121 at scale 1, and (121 + 9) /
    // 10 is 13.
    return static_cast<std::int64_t>((value.mantissa + unit - 1) / unit);
}

std::atomic<std::int64_t> builtCount{0};

}  // namespace

std::shared_ptr<const BattlePassCurve> BattlePassCurve::ForBase(std::int32_t baseXp) {
    // A handful of bases are ever in use: the season's and the default one.
    constexpr std::size_t kKept = 8;
    static std::mutex mutex;
    static std::vector<std::shared_ptr<const BattlePassCurve>> recent;
    const std::int32_t base = std::max<std::int32_t>(1, baseXp);
    // Held while a curve is built too, so two threads asking for the same base can't both build
    // it.
    const std::lock_guard lock(mutex);
    const auto found = std::find_if(recent.begin(), recent.end(),
                                    [&](const auto& curve) { return curve->BaseXp() == base; });
    if (found != recent.end()) {
        // Moves the hit to the front, so the entry dropped from the back is the one unused for
        // longest. Callers still holding a dropped curve keep it alive through their pointer.
        std::rotate(recent.begin(), found, found + 1);
        return recent.front();
    }
    if (recent.size() == kKept) recent.pop_back();
    recent.insert(recent.begin(), std::make_shared<const BattlePassCurve>(base));
    return recent.front();
}

std::int64_t BattlePassCurve::BuiltCount() { return builtCount.load(); }

BattlePassCurve::BattlePassCurve(std::int32_t baseXp) : base_(std::max<std::int32_t>(1, baseXp)) {
    ++builtCount;
    totals_.push_back(0);
    Decimal cost{static_cast<Wide>(base_), 0};
    while (true) {
        const std::int64_t rounded = Ceiling(cost);
        if (rounded >= kMaxCost) break;
        costs_.push_back(static_cast<std::int32_t>(rounded));
        totals_.push_back(totals_.back() + rounded);
        // The unrounded cost is carried on, so rounding up doesn't pile up. Base 10 costs 10, 11,
        // 13, 14 with totals 0, 10, 21, 34, 48; growing the rounded 13 would have given 15.
        cost = TimesOnePointOne(cost);
        if (AtLeast(cost, kMaxCost)) break;
    }
}

std::int32_t BattlePassCurve::XpRequiredForLevel(std::int32_t level) const {
    // The cost table is empty when the base itself is the int32 maximum, since the constructor
    // then stops before its first entry.
    if (level <= 1) return costs_.empty() ? kMaxCost : costs_.front();
    const auto index = static_cast<std::size_t>(level - 1);
    return index < costs_.size() ? costs_[index] : kMaxCost;
}

std::int64_t BattlePassCurve::TotalXpRequiredForLevel(std::int32_t level) const {
    if (level <= 0) return 0;
    const auto reached = static_cast<std::size_t>(level);
    if (reached < totals_.size()) return totals_[reached];
    // Every level past the kept ones costs the maximum.
    const std::int64_t remaining = static_cast<std::int64_t>(reached - costs_.size());
    return Engine::SaturatingAdd(totals_.back(),
                                 Engine::SaturatingMultiply<std::int64_t>(remaining, kMaxCost));
}

std::int32_t BattlePassCurve::UnlockedLevel(std::int64_t totalXp) const {
    if (totalXp <= 0) return 0;
    // In 64 bits: the first span, 2^31 levels, does not fit in 32.
    std::int64_t low = 0;
    std::int64_t high = kMaxCost;
    while (high > low) {
        // Finds the highest level whose total is within totalXp; level 0 always fits. Rounding the
        // middle up is what ends the loop: with low 2 and high 3, rounding down would pick 2 again
        // forever. With base 10, 25 XP gives level 2, as 21 fits and 34 does not.
        const std::int64_t mid = low + (high - low + 1) / 2;
        if (TotalXpRequiredForLevel(static_cast<std::int32_t>(mid)) > totalXp) {
            high = mid - 1;
        } else {
            low = mid;
        }
    }
    return static_cast<std::int32_t>(low);
}

std::int32_t BattlePassCurve::XpIntoCurrentLevel(std::int64_t totalXp) const {
    if (totalXp <= 0) return 0;
    const std::int64_t into = totalXp - TotalXpRequiredForLevel(UnlockedLevel(totalXp));
    // With base 10, 25 XP leaves 25 - 21 = 4. The clamp matters when totalXp lies far beyond the
    // last level the search can return, where the rest would not fit in 32 bits.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(into, 0, kMaxCost));
}

}  // namespace Velmo::RPG
