#pragma once

// The live snapshot and the server settings that travel with it, as the live-operations client and the
// presence read them; the content folder's live file has the same shape plus the speed ceiling.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/record_fields.h"
#include "server/api_records.h"

namespace Velmo::Server {

// An item effect, with its kind by the game's number for it (42, a least D20 roll): the client reads a
// number, and a name there would make it drop the whole snapshot.
struct LiveEffect {
    std::int32_t effectType = 0;
    float amount = 0.0f;
    std::int32_t threshold = 0;
    float chancePercent = 100.0f;
    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::RecordFields(
            Field("effectType", &LiveEffect::effectType), Field("amount", &LiveEffect::amount),
            Field("threshold", &LiveEffect::threshold), Field("chancePercent", &LiveEffect::chancePercent));
    }
};

// What an entry shows: texts, numbers and media paths under "/live-media/". Which fields count depends
// on the entry's kind.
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
    std::vector<Reward> rewards;
    std::vector<LiveEffect> effects;
    static constexpr auto Fields() {
        using Engine::Field;
        using D = LiveDocument;
        return Engine::RecordFields(
            Field("title", &D::title), Field("description", &D::description), Field("category", &D::category),
            Field("metric", &D::metric), Field("imageUrl", &D::imageUrl), Field("spriteUrl", &D::spriteUrl),
            Field("minClient", &D::minClient), Field("startsAt", &D::startsAt), Field("endsAt", &D::endsAt),
            Field("target", &D::target), Field("usdCents", &D::usdCents), Field("rarity", &D::rarity),
            Field("dodge", &D::dodge), Field("counterAttack", &D::counterAttack),
            Field("itemType", &D::itemType), Field("maxStack", &D::maxStack), Field("buyPrice", &D::buyPrice),
            Field("sellPrice", &D::sellPrice), Field("autoRotate", &D::autoRotate),
            Field("pinned", &D::pinned), Field("obtainableByGacha", &D::obtainableByGacha),
            Field("rewards", &D::rewards), Field("effects", &D::effects));
    }
};

// `kind` is one of "hero", "item", "mission", "story", "banner", "enemy", "pass", "event", "bundle".
struct LiveEntry {
    std::string kind;
    std::string slug;
    std::string visibleAt;
    std::int64_t revision = 1;
    LiveDocument document;
    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::RecordFields(Field("kind", &LiveEntry::kind), Field("slug", &LiveEntry::slug),
                                    Field("visibleAt", &LiveEntry::visibleAt),
                                    Field("revision", &LiveEntry::revision),
                                    Field("document", &LiveEntry::document));
    }
};

struct Maintenance {
    std::string startsAt;
    std::string endsAt;
    std::string message;
    bool active = false;
    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::RecordFields(
            Field("startsAt", &Maintenance::startsAt), Field("endsAt", &Maintenance::endsAt),
            Field("message", &Maintenance::message), Field("active", &Maintenance::active));
    }
};

struct Snapshot {
    std::string version;
    std::string checkedAt;
    std::vector<LiveEntry> entries;
    Maintenance maintenance;
    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::RecordFields(
            Field("version", &Snapshot::version), Field("checkedAt", &Snapshot::checkedAt),
            Field("entries", &Snapshot::entries), Field("maintenance", &Snapshot::maintenance));
    }
};

// The highest combat speed the server allows.
struct SpeedStatus {
    std::int32_t maxMultiplier = 8;
    static constexpr auto Fields() {
        return Engine::RecordFields(Engine::Field("maxMultiplier", &SpeedStatus::maxMultiplier));
    }
};

// The heartbeat's body.
struct Pulse {
    std::string sessionId;
    std::string version;
    std::string platform;
    bool end = false;
    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::RecordFields(Field("sessionId", &Pulse::sessionId), Field("version", &Pulse::version),
                                    Field("platform", &Pulse::platform), Field("end", &Pulse::end));
    }
};

// The content folder's live file: the catalogue's version, its entries, the maintenance notice and the
// speed ceiling. `version` must change whenever the entries do, so that clients notice.
struct LiveFile {
    std::string version;
    Maintenance maintenance;
    SpeedStatus speed;
    std::vector<LiveEntry> entries;
    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::RecordFields(Field("version", &LiveFile::version),
                                    Field("maintenance", &LiveFile::maintenance),
                                    Field("speed", &LiveFile::speed), Field("entries", &LiveFile::entries));
    }
};

}  // namespace Velmo::Server
