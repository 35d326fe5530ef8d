/*
 * Rolls one attack's dice and adds up what the parts deal against a barrier that exists here only
 * as a local layer count. RollRiftDice builds a DiceRoll for a single call, and Run takes the
 * parts in a fixed order. The layer count they share falls as 20s come up, so a part's place in
 * the roll decides whether it is reduced. Guaranteed, D4 and flat damage pass through Hit, while
 * the D20s count their own hits and go straight to Resolve. The caller's reroll counter is written
 * directly as rerolls are spent.
 */
#include "game/rift/rift_dice_roll.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "game/rift/rift_omen_combat_modifier.h"
#include "game/rift/rift_player_damage.h"
#include "game/rift/rift_player_effects.h"

namespace Velmo::Combat {

namespace {

constexpr std::int32_t kNaturalOne = 1;
constexpr std::int32_t kExecutionFace = 19;
constexpr std::int32_t kNaturalTwenty = 20;

// The upper end of Range is exclusive, so 21 gives faces 1 to 20.
std::int32_t RollD20() { return Engine::GlobalRandom().Range(1, 21); }
std::int32_t RollD4() { return Engine::GlobalRandom().Range(1, 5); }

// Holds the request and the reroll counter by reference, so it must not outlive either. It serves
// a single Run, which moves the outcome out of it.
class DiceRoll {
public:
    DiceRoll(const RiftDiceRequest& request, std::int32_t& rerolls)
        : request_(request),
          rerolls_(rerolls),
          minimumRoll_(std::clamp(request.minimumRoll, 0, 19)),
          critical_(RiftOmenCombatModifier::CanCritical(request.omenIncompatible)),
          layers_(std::max(0, request.barrierLayers)) {
        out_.startBarrierLayers = layers_;
    }

    RiftDiceOutcome Run() {
        const std::int32_t guaranteed = request_.guaranteedDamage;
        // Goes first, so it meets the barrier at its full starting count, before a 20 can break a
        // layer.
        if (guaranteed > 0) Hit(guaranteed);

        Write("D20: ");
        if (request_.d20Count <= 0) Write("—");
        for (std::int32_t i = 0; i < request_.d20Count; ++i) RollOneD20(i);

        Write("    D4: ");
        if (request_.d4Count <= 0) Write("—");
        for (std::int32_t i = 0; i < request_.d4Count; ++i) {
            const std::int32_t value = RollD4();
            out_.d4Results.push_back(value);
            if (i > 0) Write(" | ");
            Write(value);
            Hit(value);
        }

        const std::int32_t flat = std::max(0, request_.flatDamage);
        // Goes last, against whatever layers the 20s left standing.
        if (flat != 0) Hit(flat);

        if (guaranteed > 0) {
            Write("    Garantido: +");
            Write(guaranteed);
        }
        if (flat != 0) {
            Write("    Efeitos: +");
            Write(flat);
        }
        if (out_.startBarrierLayers != 0) {
            Write("    Barreira: ");
            Write(out_.startBarrierLayers);
            Write("→");
            Write(layers_);
        }
        out_.barrierLayersLeft = layers_;
        // out_ is a member, so without the move its vectors and text would be copied.
        return std::move(out_);
    }

private:
    void RollOneD20(std::int32_t index) {
        const std::int32_t first = RollD20();
        std::int32_t face = first;
        bool rerolled = false;
        if (face == kNaturalOne) {
            ++out_.naturalOneCount;
            // One reroll per die at most: with 1 left, a die showing 1 and then 1 again spends it,
            // counts two natural 1s and still fails.
            if (rerolls_ >= 1) {
                --rerolls_;
                rerolled = true;
                face = RollD20();
                if (face == kNaturalOne) ++out_.naturalOneCount;
            }
        }
        out_.d20Results.push_back(face);

        if (index > 0) Write(" | ");
        if (rerolled) {
            Write(first);
            Write("→");
        }
        Write(face);

        if (face == kNaturalOne) {
            Write(" FALHA");
            return;
        }
        ++out_.visualHitCount;
        // With criticals off, a 20 falls through to the ordinary path and deals 20 plus its bonus.
        if (face == kNaturalTwenty && critical_) {
            // A natural 20 deals nothing itself: it breaks a layer, or kills once none stands.
            ++out_.naturalTwentyCount;
            if (layers_ <= 0) {
                out_.instantKill = true;
                Write(" HK");
            } else {
                ++out_.barrierBreakCount;
                --layers_;
                Write(" QUEBRA");
            }
            return;
        }
        // The minimum raises the damage; the bonuses and the execution look at the face rolled.
        const std::int32_t value = minimumRoll_ >= 2 ? std::max(face, minimumRoll_) : face;
        const std::int32_t bonus =
            request_.effects != nullptr ? request_.effects->GetConditionalBonusDamage(face) : 0;
        Resolve(Engine::SaturatingAdd(value, bonus));
        // The execution's chance is drawn even while layers stand.
        if (face == kExecutionFace && critical_ && request_.effects != nullptr &&
            request_.effects->CanExecuteWithNineteen(request_.enemy) && layers_ <= 0) {
            out_.executeFromNineteen = true;
        }
    }

    // A part that counts as a hit.
    void Hit(std::int32_t damage) {
        ++out_.visualHitCount;
        Resolve(damage);
    }

    void Resolve(std::int32_t damage) {
        // With one layer and faces 12, 20, 7, the 12 is resolved against 1 layer, the 20 breaks
        // it, and the 7 is resolved against 0.
        const std::int32_t dealt =
            ResolvePlayerDamageAgainstBarrier(request_.enemy, damage, layers_, request_.damageMultiplier);
        out_.resolvedDamage = Engine::SaturatingAdd(out_.resolvedDamage, dealt);
    }

    void Write(const char* text) {
        if (request_.writeBreakdown) out_.breakdown += text;
    }
    void Write(std::int32_t number) {
        if (request_.writeBreakdown) out_.breakdown += std::to_string(number);
    }

    const RiftDiceRequest& request_;
    std::int32_t& rerolls_;
    const std::int32_t minimumRoll_;
    const bool critical_;
    std::int32_t layers_;
    RiftDiceOutcome out_;
};

}  // namespace

RiftDiceOutcome RollRiftDice(const RiftDiceRequest& request, std::int32_t& rerollsRemaining) {
    return DiceRoll(request, rerollsRemaining).Run();
}

}  // namespace Velmo::Combat
