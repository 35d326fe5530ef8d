#pragma once

// The battle pass's experience curve for one base: level 1 costs the base and each further level 10 % more,
// rounded up, until a level would cost 2147483647 or more, from where every level costs 2147483647. The
// growth is carried in exact decimals (28 significant digits, halves to even), so that 1000 x 1.10 x 1.10
// is 1210 and not a hair above it.
//
// A curve is built once per base and shared: the level of an experience total is looked up on every kill,
// so the costs and running totals are kept, and each lookup is a bisection over them.

#include <cstdint>
#include <memory>
#include <vector>

namespace Velmo::RPG {

class BattlePassCurve {
public:
    // The shared curve of a base (read as at least 1), built on first use.
    static std::shared_ptr<const BattlePassCurve> ForBase(std::int32_t baseXp);
    // How many curves have been built in this process; lets a check see that lookups reuse them.
    static std::int64_t BuiltCount();

    explicit BattlePassCurve(std::int32_t baseXp);

    std::int32_t BaseXp() const { return base_; }
    // What level `level` costs; the base for levels 1 and below.
    std::int32_t XpRequiredForLevel(std::int32_t level) const;
    // Experience needed to reach `level` from nothing: 0 for 0 and below, at most the 64-bit maximum.
    std::int64_t TotalXpRequiredForLevel(std::int32_t level) const;
    // Levels reached with `totalXp` (a level counts once its total is matched exactly); 0..2147483647.
    std::int32_t UnlockedLevel(std::int64_t totalXp) const;
    // Experience gathered beyond the last level reached, 0..2147483647.
    std::int32_t XpIntoCurrentLevel(std::int64_t totalXp) const;

private:
    std::int32_t base_;
    // costs_[i] is the cost of level i + 1, for every level below the first that costs the maximum.
    std::vector<std::int32_t> costs_;
    // totals_[L] is the total for level L, for L = 0 .. costs_.size().
    std::vector<std::int64_t> totals_;
};

}  // namespace Velmo::RPG
