#pragma once

// The live snapshot as the server publishes it at "/api/live/snapshot": a versioned list of entries, each
// with a document of texts, numbers and media paths, and a maintenance notice. A key missing from the
// reply leaves its field unset; a reply without `entries` is no catalogue at all.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/record_fields.h"
#include "game/cloud/velmo_live_presence.h"

namespace Velmo::Cloud {

struct LiveReward {
    std::string type;
    std::string id;
    std::int64_t quantity = 0;
    static constexpr auto Fields() {
        using R = LiveReward;
        return Engine::RecordFields(Engine::Field("type", &R::type), Engine::Field("id", &R::id),
                                    Engine::Field("quantity", &R::quantity));
    }
};

// An item effect as published, its kind by number on the wire; it stays a number here, so that a kind
// this build does not know is skipped by the item rather than spoiling the whole snapshot.
struct LiveEffect {
    std::int32_t effectType = 0;
    float amount = 0.0f;
    std::int32_t threshold = 0;
    float chancePercent = 100.0f;
    static constexpr auto Fields() {
        using E = LiveEffect;
        return Engine::RecordFields(
            Engine::Field("effectType", &E::effectType), Engine::Field("amount", &E::amount),
            Engine::Field("threshold", &E::threshold), Engine::Field("chancePercent", &E::chancePercent));
    }
};

struct LiveDocument {
    std::string title;
    std::string description;
    std::string category;
    std::string metric;
    std::string imageUrl;
    std::string spriteUrl;
    std::string minClient;
    std::string startsAt;
    std::string endsAt;
    std::int32_t target = 0;
    std::int32_t usdCents = 0;
    std::int32_t rarity = 0;
    std::int32_t dodge = 40;
    std::int32_t counterAttack = 40;
    std::int32_t itemType = 0;
    std::int32_t maxStack = 1;
    std::int32_t buyPrice = 0;
    std::int32_t sellPrice = 0;
    bool autoRotate = false;
    bool pinned = false;
    bool obtainableByGacha = false;
    std::vector<LiveReward> rewards;
    std::vector<LiveEffect> effects;

    static constexpr auto Fields() {
        using D = LiveDocument;
        return Engine::RecordFields(
            Engine::Field("title", &D::title), Engine::Field("description", &D::description),
            Engine::Field("category", &D::category), Engine::Field("metric", &D::metric),
            Engine::Field("imageUrl", &D::imageUrl), Engine::Field("spriteUrl", &D::spriteUrl),
            Engine::Field("minClient", &D::minClient), Engine::Field("startsAt", &D::startsAt),
            Engine::Field("endsAt", &D::endsAt), Engine::Field("target", &D::target),
            Engine::Field("usdCents", &D::usdCents), Engine::Field("rarity", &D::rarity),
            Engine::Field("dodge", &D::dodge), Engine::Field("counterAttack", &D::counterAttack),
            Engine::Field("itemType", &D::itemType), Engine::Field("maxStack", &D::maxStack),
            Engine::Field("buyPrice", &D::buyPrice), Engine::Field("sellPrice", &D::sellPrice),
            Engine::Field("autoRotate", &D::autoRotate), Engine::Field("pinned", &D::pinned),
            Engine::Field("obtainableByGacha", &D::obtainableByGacha), Engine::Field("rewards", &D::rewards),
            Engine::Field("effects", &D::effects));
    }
};

struct LiveEntry {
    std::string kind;
    std::optional<std::string> slug;
    std::string visibleAt;
    std::int64_t revision = 0;
    std::optional<LiveDocument> document;
    static constexpr auto Fields() {
        using L = LiveEntry;
        return Engine::RecordFields(Engine::Field("kind", &L::kind), Engine::Field("slug", &L::slug),
                                    Engine::Field("visibleAt", &L::visibleAt),
                                    Engine::Field("revision", &L::revision),
                                    Engine::Field("document", &L::document));
    }
};

struct LiveSnapshot {
    std::optional<std::string> version;
    std::string checkedAt;
    // Null entries of the reply stay as empty places: they count for nothing anywhere.
    std::optional<std::vector<std::optional<LiveEntry>>> entries;
    std::optional<LiveMaintenance> maintenance;
    static constexpr auto Fields() {
        using S = LiveSnapshot;
        return Engine::RecordFields(
            Engine::Field("version", &S::version), Engine::Field("checkedAt", &S::checkedAt),
            Engine::Field("entries", &S::entries), Engine::Field("maintenance", &S::maintenance));
    }
};

}  // namespace Velmo::Cloud
