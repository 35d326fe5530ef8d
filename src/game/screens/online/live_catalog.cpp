// The run-time catalogue: which entries show for this build now, and the heroes and items made from them,
// which join the lobby while they are published and leave it when they are not.

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/core/clock.h"
#include "game/cloud/app_identity.h"
#include "game/cloud/live_time.h"
#include "game/definitions/character_class_data.h"
#include "game/definitions/item_data.h"
#include "game/screens/lobby/city_rpg_menu.h"
#include "game/screens/online/velmo_live_client.h"

namespace Velmo::Cloud {

namespace {

// Brings the lobby in line with the last snapshot. `ApplyRuntimeCatalog` keeps the entries that
// `Visible` accepts, creates or updates a definition for each hero and item among them, and then
// drops the held ones it did not meet in that pass. `runtimeHeroes_` and `runtimeItems_` own the
// definitions while the lobby is handed raw pointers, so a definition has to be unregistered
// before its map entry is erased. `assetVersions_` remembers which picture path was asked for and
// must be forgotten along with the definition.
constexpr const char* kHeroSubtitle = "HERÓI DO SERVIDOR";
constexpr std::int32_t kDefaultAttribute = 40;

// Empty parts are kept: "1..2" gives "1", "" and "2", and an empty text gives one empty part. The
// views point into the caller's text and are valid only as long as it is.
std::vector<std::string_view> SplitDots(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t dot = text.find('.'); dot != std::string_view::npos; dot = text.find('.', start)) {
        parts.push_back(text.substr(start, dot - start));
        start = dot + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// An empty part is not a number, so a version such as "1..2" is not treated as numeric by
// `VersionBelow`.
bool AllDigits(std::string_view part) {
    return !part.empty() &&
           std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Compares two runs of digits as the numbers they write, however long they are.
int CompareNumbers(std::string_view a, std::string_view b) {
    // Leading zeros are dropped: "007" becomes "7" and "000" becomes empty, which makes all
    // spellings of zero equal.
    const auto significant = [](std::string_view digits) {
        const std::size_t first = digits.find_first_not_of('0');
        return first == std::string_view::npos ? std::string_view() : digits.substr(first);
    };
    a = significant(a);
    b = significant(b);
    // With no leading zeros left, the longer run is the larger number: "10" beats "9". Nothing is
    // converted to an integer, so nothing can overflow.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    // At equal length, text order and numeric order agree.
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

// Zero and negative values are replaced by the default: 0 gives 40, while 1 stays 1.
std::int32_t Attribute(std::int32_t value) { return value <= 0 ? kDefaultAttribute : value; }

std::vector<RPG::RPGEffect> EffectsOf(const LiveDocument& document) {
    std::vector<RPG::RPGEffect> effects;
    for (const LiveEffect& live : document.effects) {
        RPG::RPGEffect effect;
        effect.effectType = static_cast<RPG::RPGEffectType>(live.effectType);
        effect.amount = live.amount;
        effect.threshold = live.threshold;
        effect.chancePercent = live.chancePercent;
        effects.push_back(effect);
    }
    return effects;
}

void ConfigureHero(UI::CharacterClassData& hero, const std::string& slug, const LiveDocument& document) {
    hero.ConfigureLive(slug, document.title, kHeroSubtitle, document.description, document.rarity,
                       Attribute(document.dodge), Attribute(document.counterAttack),
                       document.obtainableByGacha);
}

void ConfigureItem(RPG::ItemData& item, const std::string& slug, const LiveDocument& document) {
    item.ConfigureLive(slug, document.title, document.description, document.itemType, document.rarity,
                       document.maxStack, document.buyPrice, document.sellPrice, {}, EffectsOf(document));
}

}  // namespace

// True only when `version` is strictly lower; equal versions give false, so a build exactly at the
// minimum passes.
bool VelmoLiveClient::VersionBelow(std::string_view version, std::string_view minimum) {
    const std::vector<std::string_view> ours = SplitDots(version);
    const std::vector<std::string_view> least = SplitDots(minimum);
    // A single part that is not all digits, on either side, switches the whole comparison to plain
    // text order.
    const bool numeric = std::all_of(ours.begin(), ours.end(), AllDigits) &&
                         std::all_of(least.begin(), least.end(), AllDigits);
    if (!numeric) return version.compare(minimum) < 0;
    for (std::size_t i = 0; i < std::max(ours.size(), least.size()); ++i) {
        // The shorter version is padded with zeros, so "1.2" equals "1.2.0". Parts compare as
        // numbers: "1.9" against "1.10" compares 9 with 10 and is below.
        const int order = CompareNumbers(i < ours.size() ? ours[i] : "0", i < least.size() ? least[i] : "0");
        if (order != 0) return order < 0;
    }
    return false;
}

bool VelmoLiveClient::Visible(const LiveEntry* entry) {
    return Visible(entry, AppVersion(), Engine::Clock::Current().UtcNow());
}

// Takes the version and the time as arguments, so the answer depends on nothing else but the
// entry. A null entry or one without a document is hidden, which lets callers read the document
// once this returned true.
bool VelmoLiveClient::Visible(const LiveEntry* entry, std::string_view appVersion, Engine::DateTime nowUtc) {
    if (entry == nullptr || !entry->document) return false;
    const LiveDocument& document = *entry->document;
    if (!document.minClient.empty() && VersionBelow(appVersion, document.minClient)) return false;
    // The start is inclusive and the end exclusive: a window from 10:00 to 12:00 shows the entry
    // at 10:00 sharp and hides it at 12:00 sharp. A bound for which `ReadLiveTime` gives no value
    // does not limit anything.
    if (const auto starts = ReadLiveTime(document.startsAt); starts && *starts > nowUtc) return false;
    if (const auto ends = ReadLiveTime(document.endsAt); ends && !(*ends > nowUtc)) return false;
    return true;
}

void VelmoLiveClient::ApplyRuntimeCatalog() {
    UI::CityRPGMenu* lobby = FindLobby();
    // Leaving here also skips the removals below, so a snapshot without `entries` keeps what is
    // held. A present but empty list does go on, and withdraws everything.
    if (lobby == nullptr || !snapshot_ || !snapshot_->entries) return;
    std::set<std::string> heroesSeen;
    std::set<std::string> itemsSeen;
    for (const std::optional<LiveEntry>& entry : *snapshot_->entries) {
        // An entry skipped here is not marked as seen, and that is how an expired one gets removed
        // further down.
        if (!entry || !entry->document || !Visible(&*entry)) continue;
        if ((entry->kind != "hero" && entry->kind != "item") || !entry->slug) continue;
        const std::string& slug = *entry->slug;
        const LiveDocument& document = *entry->document;
        if (entry->kind == "hero") {
            heroesSeen.insert(slug);
            auto held = runtimeHeroes_.find(slug);
            if (held == runtimeHeroes_.end()) {
                // Filled in before registration, so the lobby is not handed a blank hero. It is
                // stored only once accepted; when refused, it is destroyed here and the next pass
                // tries again.
                auto hero = std::make_unique<UI::CharacterClassData>();
                ConfigureHero(*hero, slug, document);
                if (!lobby->RegisterLiveHero(hero.get())) continue;
                held = runtimeHeroes_.emplace(slug, std::move(hero)).first;
            }
            // Updates the held object in place, so the pointer the lobby was given stays the same
            // when the texts or numbers change.
            ConfigureHero(*held->second, slug, document);
            QueueSprite(slug, document.spriteUrl, held->second.get(), nullptr);
        } else {
            itemsSeen.insert(slug);
            auto held = runtimeItems_.find(slug);
            if (held == runtimeItems_.end()) {
                auto item = std::make_unique<RPG::ItemData>();
                ConfigureItem(*item, slug, document);
                if (!lobby->RegisterLiveItem(item.get())) continue;
                held = runtimeItems_.emplace(slug, std::move(item)).first;
            }
            ConfigureItem(*held->second, slug, document);
            QueueSprite(slug, document.spriteUrl, nullptr, held->second.get());
        }
    }
    // Slugs are gathered first because `DropHero` erases from the very map this loop walks.
    std::vector<std::string> goneHeroes;
    for (const auto& [slug, hero] : runtimeHeroes_) {
        if (!heroesSeen.contains(slug)) goneHeroes.push_back(slug);
    }
    for (const std::string& slug : goneHeroes) DropHero(slug);
    std::vector<std::string> goneItems;
    for (const auto& [slug, item] : runtimeItems_) {
        if (!itemsSeen.contains(slug)) goneItems.push_back(slug);
    }
    for (const std::string& slug : goneItems) DropItem(slug);
    // Only now is a saved active hero that the roster lacks known to be withdrawn rather than late.
    lobby->SettleMissingActiveHero();
}

void VelmoLiveClient::DropHero(const std::string& slug) {
    const auto held = runtimeHeroes_.find(slug);
    if (held == runtimeHeroes_.end()) return;
    // Unregistered before the erase below, which destroys the object behind the pointer.
    if (UI::CityRPGMenu* lobby = FindLobby()) lobby->UnregisterLiveHero(held->second.get());
    runtimeHeroes_.erase(held);
    // If the hero comes back it is a new object without a picture; a remembered path would make
    // `QueueSprite` return early and leave it so. `slug` is still used after the erase, so callers
    // must not pass a reference to the map's own key.
    assetVersions_.erase("hero:" + slug);
}

void VelmoLiveClient::DropItem(const std::string& slug) {
    const auto held = runtimeItems_.find(slug);
    if (held == runtimeItems_.end()) return;
    if (UI::CityRPGMenu* lobby = FindLobby()) lobby->UnregisterLiveItem(held->second.get());
    runtimeItems_.erase(held);
    assetVersions_.erase("item:" + slug);
}

// Takes every definition out of the lobby before destroying any, then forgets the picture paths
// and textures, so the next pass starts from nothing.
void VelmoLiveClient::ReleaseSessionAssets() {
    UI::CityRPGMenu* lobby = FindLobby();
    for (const auto& [slug, hero] : runtimeHeroes_) {
        if (lobby != nullptr) lobby->UnregisterLiveHero(hero.get());
    }
    for (const auto& [slug, item] : runtimeItems_) {
        if (lobby != nullptr) lobby->UnregisterLiveItem(item.get());
    }
    runtimeHeroes_.clear();
    runtimeItems_.clear();
    assetVersions_.clear();
    textures_.clear();
}

// Returns a borrowed pointer, or null for an unknown slug. It stays valid only until `DropHero` or
// `ReleaseSessionAssets` removes the hero.
const UI::CharacterClassData* VelmoLiveClient::RuntimeHero(const std::string& slug) const {
    const auto found = runtimeHeroes_.find(slug);
    return found == runtimeHeroes_.end() ? nullptr : found->second.get();
}

const RPG::ItemData* VelmoLiveClient::RuntimeItem(const std::string& slug) const {
    const auto found = runtimeItems_.find(slug);
    return found == runtimeItems_.end() ? nullptr : found->second.get();
}

}  // namespace Velmo::Cloud
