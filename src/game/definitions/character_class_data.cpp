/*
 * Supplies a hero's derived values: pictures with fallbacks, clamped attributes, rarity labels and
 * keyword-based default attributes. It also fills a hero from live data and checks a designed one.
 * The getters correct values on reading without changing the fields, whereas ConfigureLive clamps
 * before it stores and CheckCharacterClass reports the stored numbers as they are. Both default
 * lookups share one search and differ only in their table.
 */
#include "game/definitions/character_class_data.h"

#include "engine/core/numbers.h"
#include "engine/core/text.h"
#include "game/definitions/rift_omen_rules.h"

namespace Velmo::UI {

namespace {

// The same number that dodge and counterAttack start with in the class.
constexpr std::int32_t kDefaultAttribute = 40;

// Fragments must be written in lower case, because they are searched for in a lower-cased key.
struct KeywordValue {
    // One or two fragments; an empty second one is no fragment.
    std::string_view fragments[2];
    std::int32_t value;
};

// The first row with a fragment in the key decides.
constexpr KeywordValue kDodgeByKeyword[] = {
    {{"mensageiro"}, 64},
    {{"desempregado", "taverna"}, 56},
    {{"aventureiro", "guilda"}, 48},
    {{"estudante", "biblioteca"}, 44},
    {{"fiel", "catedral"}, 34},
    {{"ferreiro", "forja"}, 26},
};

// Holds the rows of the dodge table in reverse. Both tables run from the highest value to the
// lowest, so a key that hits several rows gets the largest: "Ferreiro da Guilda" has dodge 48 and
// counter-attack 66.
constexpr KeywordValue kCounterAttackByKeyword[] = {
    {{"ferreiro", "forja"}, 66},     {{"fiel", "catedral"}, 56},        {{"estudante", "biblioteca"}, 50},
    {{"aventureiro", "guilda"}, 48}, {{"desempregado", "taverna"}, 38}, {{"mensageiro"}, 30},
};

// Row order decides, not the position of the word in the key, and a fragment also matches inside a
// longer word. The table size is part of the parameter type, so adding a row means changing the 6
// here and keeping both tables equally long.
std::int32_t ValueByKeyword(std::string_view id, std::string_view displayName, std::string_view originKey,
                            const KeywordValue (&table)[6]) {
    std::string key(id);
    // The spaces keep a fragment from matching across two texts: "taver" followed by "na" does not
    // read as "taverna".
    key += ' ';
    key += displayName;
    key += ' ';
    key += originKey;
    key = Engine::ToLowerInvariant(Engine::Trim(key));
    for (const KeywordValue& row : table) {
        for (const std::string_view fragment : row.fragments) {
            // An empty fragment is found in every string, so without the first test the one-word
            // "mensageiro" row would match every hero.
            if (!fragment.empty() && key.find(fragment) != std::string::npos) return row.value;
        }
    }
    return kDefaultAttribute;
}

}  // namespace

bool CharacterClassData::SupportsAllOmens(Rifts::RiftOmenType required) const {
    return !Rifts::RiftOmenRules::Incompatible(required, supportedOmens);
}

// Returns a reference to one of the hero's own fields, so it must not outlive the hero.
const Engine::AssetPath& CharacterClassData::RiftSprite() const {
    if (!riftSprite.Empty()) return riftSprite;
    if (!lobbyPortrait.Empty()) return lobbyPortrait;
    return icon;
}

std::int32_t CharacterClassData::Dodge() const { return Engine::Clamp(dodge, 1, 100); }

std::int32_t CharacterClassData::CounterAttack() const { return Engine::Clamp(counterAttack, 1, 100); }

std::string_view CharacterClassData::RarityDisplayName() const {
    switch (rarity) {
        case RPG::CharacterRarity::Uncommon:
            return "Incomum";
        case RPG::CharacterRarity::Rare:
            return "Raro";
        case RPG::CharacterRarity::Epic:
            return "Épico";
        case RPG::CharacterRarity::Legendary:
            return "Lendário";
        case RPG::CharacterRarity::Rift:
            return "Fenda";
        // Common shares the final return with values outside the enumeration.
        case RPG::CharacterRarity::Common:
            break;
    }
    return "Comum";
}

std::int32_t CharacterClassData::GetDefaultDodge(std::string_view id, std::string_view displayName,
                                                 std::string_view originKey) {
    return ValueByKeyword(id, displayName, originKey, kDodgeByKeyword);
}

std::int32_t CharacterClassData::GetDefaultCounterAttack(std::string_view id, std::string_view displayName,
                                                         std::string_view originKey) {
    return ValueByKeyword(id, displayName, originKey, kCounterAttackByKeyword);
}

// Overwrites the hero in place, so fields it does not assign, such as originBuilding, keep what
// they held before the call.
void CharacterClassData::ConfigureLive(std::string_view id, std::string_view title, std::string_view subtitle,
                                       std::string_view lore, std::int32_t tier, std::int32_t dodgeValue,
                                       std::int32_t counterValue, bool gacha,
                                       const Engine::AssetPath& sprite) {
    classId = RPG::NormalizeId(id);
    className = std::string(title);
    shortTitle = std::string(subtitle);
    description = std::string(lore);
    obtainableByGacha = gacha;
    // Clamping comes before the cast so that the result is a named rarity: -1 becomes Common and 9
    // becomes Rift. The upper bound has to follow the enumeration if a rarity is added.
    rarity = static_cast<RPG::CharacterRarity>(Engine::Clamp(tier, 0, 5));
    dodge = Engine::Clamp(dodgeValue, 1, 99);
    counterAttack = Engine::Clamp(counterValue, 1, 99);
    if (!sprite.Empty()) {
        icon = sprite;
        lobbyPortrait = sprite;
        riftSprite = sprite;
    }
    combatAttributesInitialized = true;
}

void CheckCharacterClass(const CharacterClassData& hero, RPG::DefinitionIssues& issues) {
    const auto root = RPG::DefinitionIssues::Root();
    issues.NotBlank(root.At("classId"), hero.classId);
    issues.NotBlank(root.At("className"), hero.className);
    // Checks the field rather than Dodge(), whose clamping would make every value pass.
    issues.InRange(root.At("dodge"), hero.dodge, 1, 100);
    issues.InRange(root.At("counterAttack"), hero.counterAttack, 1, 100);
    RiftAAA::CheckRiftShowcase(hero.riftShowcase, issues, root.At("riftShowcase"));
}

}  // namespace Velmo::UI
