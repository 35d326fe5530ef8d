#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "game/save/normalise_steps.h"
#include "game/save/player_save_data.h"

namespace Velmo::Save::Normalise {
namespace {

// The lifetime counters are the run of fields from runsStarted to counterAttackUpgradesPurchased; walking
// the field list keeps this step in step with the record.
constexpr auto kFields = PlayerSaveData::Fields();
constexpr std::size_t kFirstCounter = 34;
constexpr std::size_t kCounterCount = 42;

static_assert(Engine::FieldAt<kFirstCounter>(kFields).name == "runsStarted");
static_assert(Engine::FieldAt<kFirstCounter + kCounterCount - 1>(kFields).name ==
              "counterAttackUpgradesPurchased");

template <std::size_t... Offset>
void RaiseCounters(PlayerSaveData& save, std::index_sequence<Offset...>) {
    const auto raise = [&save](const auto& field) {
        using Counter = typename std::remove_cvref_t<decltype(field)>::MemberType;
        static_assert(std::is_same_v<Counter, std::int32_t> || std::is_same_v<Counter, std::int64_t>);
        RaiseTo(save.*field.member, Counter{0});
    };
    (raise(Engine::FieldAt<kFirstCounter + Offset>(kFields)), ...);
}

}  // namespace

void Statistics(PlayerSaveData& save) { RaiseCounters(save, std::make_index_sequence<kCounterCount>()); }

}  // namespace Velmo::Save::Normalise
