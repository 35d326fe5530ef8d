// The wallet: soft currencies, the dice forge, the soul essence of summons, and the one place where typed
// rewards become state. Additions saturate at the 32-bit maximum; subtractions follow a balance test.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/numbers.h"
#include "game/player/player_data.h"

namespace Velmo::Player {
namespace {

constexpr std::int32_t kMaxInt32 = std::numeric_limits<std::int32_t>::max();

}  // namespace

std::int32_t PlayerData::GuaranteedDamage() const {
    return Engine::SaturatingAdd(std::max(guaranteedDamage_, 0),
                                 std::max(TranscendenceGuaranteedDamage(), 0));
}

std::int32_t PlayerData::D4BattlePointCost() const {
    const double base = std::max(1, settings_.d4BattlePointCost);
    const double count = std::max(0, purchasedD4Count_);
    // The power first, then the product, then the ceiling: two purchases cost 1211, a hair above 1210.
    const double price = std::ceil(std::pow(1.1, count) * base);
    if (std::isnan(price) || price >= static_cast<double>(kMaxInt32)) return kMaxInt32;
    return std::max(1, static_cast<std::int32_t>(price));
}

bool PlayerData::CanPurchaseD4() const { return BattlePoints() >= D4BattlePointCost(); }

}  // namespace Velmo::Player
