/*
 * Defines plain data records and, beside their members, the JSON keys they go by. A static
 * Fields() pairs key names with member pointers, so one description serves a record wherever it is
 * converted. The Page types wrap a list in an object under a named key, which leaves room for more
 * keys next to it. Stores, content and handlers fill these records; nothing here checks their
 * values.
 */
#pragma once

// The records of the player hub's routes ("/api/v20/"), as the hub reads and writes them. The catalogue,
// tasks, events, news and legends are also the shapes of their files in the content folder.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/record_fields.h"
#include "server/api_records.h"

namespace Velmo::Server {

// Keldrins, the premium currency. Nothing is sold yet, so `purchased` stays 0.
struct Wallet {
    // Amounts are whole numbers in 64 bits, so no rounding takes place.
    std::int64_t purchased = 0;
    std::int64_t promotional = 0;
    // A value of its own, not computed here: code that fills a Wallet has to set it along with the
    // other two.
    std::int64_t total = 0;
    // The quoted names are the JSON keys. Renaming a member leaves the JSON as it was, but
    // changing a quoted name changes what clients see. A new member stays out of the JSON until it
    // is listed here.
    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::RecordFields(Field("purchased", &Wallet::purchased),
                                    Field("promotional", &Wallet::promotional),
                                    Field("total", &Wallet::total));
    }
};

// Daily attendance, counted in UTC days. `nextReward` is the Keldrins the next registration mails.
struct Attendance {
    // Depends on the moment of asking: the attendance handlers pass the current UTC time to the
    // store and send back the record it yields.
    bool canClaim = false;
    std::int32_t streak = 0;
    std::int32_t nextReward = 0;
    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::RecordFields(Field("canClaim", &Attendance::canClaim),
                                    Field("streak", &Attendance::streak),
                                    Field("nextReward", &Attendance::nextReward));
    }
};

struct CatalogItem {
    std::string sku;
    std::string title;
    std::string subtitle;
    std::string kind;
    // Whole cents, so 499 stands for 4.99 dollars.
    std::int32_t usdCents = 0;
    // Off unless set. The page has a flag of the same name, and nothing here ties the two
    // together, so a change to one leaves the other alone.
    bool purchasingEnabled = false;
    std::vector<Reward> rewards;
    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::RecordFields(Field("sku", &CatalogItem::sku), Field("title", &CatalogItem::title),
                                    Field("subtitle", &CatalogItem::subtitle),
                                    Field("kind", &CatalogItem::kind),
                                    Field("usdCents", &CatalogItem::usdCents),
                                    Field("purchasingEnabled", &CatalogItem::purchasingEnabled),
                                    Field("rewards", &CatalogItem::rewards));
    }
};

struct CatalogPage {
    std::vector<CatalogItem> products;
    // Speaks for the page as a whole and is likewise off by default.
    bool purchasingEnabled = false;
    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::RecordFields(Field("products", &CatalogPage::products),
                                    Field("purchasingEnabled", &CatalogPage::purchasingEnabled));
    }
};

struct Bulletin {
    std::string title;
    std::string body;
    std::string category;
    // Kept as text: neither this record nor the news handler parses it or sorts by it, so
    // bulletins go out in the order the content holds them.
    std::string publishedAt;
    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::RecordFields(Field("title", &Bulletin::title), Field("body", &Bulletin::body),
                                    Field("category", &Bulletin::category),
                                    Field("publishedAt", &Bulletin::publishedAt));
    }
};

struct BulletinPage {
    std::vector<Bulletin> news;
    static constexpr auto Fields() {
        return Engine::RecordFields(Engine::Field("news", &BulletinPage::news));
    }
};

// `category` is "chronicle", "contract", "achievement" or "secret".
struct TaskView {
    std::string id;
    std::string title;
    std::string description;
    std::string category;
    std::string reward;
    std::string season;
    std::string metric;
    // What `metric` is measured against, in 64 bits like the value of a Legend.
    std::int64_t target = 0;
    // Off by default, so a task has to enable claiming explicitly.
    bool claimEnabled = false;
    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::RecordFields(Field("id", &TaskView::id), Field("title", &TaskView::title),
                                    Field("description", &TaskView::description),
                                    Field("category", &TaskView::category),
                                    Field("reward", &TaskView::reward), Field("season", &TaskView::season),
                                    Field("metric", &TaskView::metric), Field("target", &TaskView::target),
                                    Field("claimEnabled", &TaskView::claimEnabled));
    }
};

struct TaskPage {
    std::vector<TaskView> tasks;
    static constexpr auto Fields() { return Engine::RecordFields(Engine::Field("tasks", &TaskPage::tasks)); }
};

struct EventView {
    std::string title;
    std::string description;
    // Sent to the client for display or its own checks; the events handler does not test it, so
    // events that have not begun are listed too.
    std::string startsAt;
    // Read as ISO 8601 by the events handler, which drops the event from that instant on. A text
    // that does not parse, such as an empty one, keeps the event listed.
    std::string endsAt;
    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::RecordFields(
            Field("title", &EventView::title), Field("description", &EventView::description),
            Field("startsAt", &EventView::startsAt), Field("endsAt", &EventView::endsAt));
    }
};

// Used twice: as the content's full list, and as the shorter list the events handler builds for a
// reply.
struct EventPage {
    std::vector<EventView> events;
    static constexpr auto Fields() {
        return Engine::RecordFields(Engine::Field("events", &EventPage::events));
    }
};

// A friendship or a pending request. `username` is the other side's name, as the viewer sees it.
struct Friend {
    // An account id, as is `recipient`. Comparing it with one's own id tells a sent request from a
    // received one, and it is the id the accept route takes in its path. FriendStore::List() fills
    // this struct by position, and the first three members are all strings, so swapping them would
    // still compile and mix up the values.
    std::string requester;
    std::string recipient;
    std::string username;
    // False while the request is pending; the stored 0 or 1 becomes this flag.
    bool accepted = false;
    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::RecordFields(
            Field("requester", &Friend::requester), Field("recipient", &Friend::recipient),
            Field("username", &Friend::username), Field("accepted", &Friend::accepted));
    }
};

struct FriendPage {
    std::vector<Friend> friends;
    static constexpr auto Fields() {
        return Engine::RecordFields(Engine::Field("friends", &FriendPage::friends));
    }
};

// One place in a season's ranking for one metric. The player appears by name, not by id, and the
// legends handler passes the list on without sorting it by `position`.
struct Legend {
    std::string season;
    std::string metric;
    std::string username;
    std::int32_t position = 0;
    std::int64_t value = 0;
    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::RecordFields(Field("season", &Legend::season), Field("metric", &Legend::metric),
                                    Field("username", &Legend::username),
                                    Field("position", &Legend::position), Field("value", &Legend::value));
    }
};

struct LegendPage {
    std::vector<Legend> legends;
    static constexpr auto Fields() {
        return Engine::RecordFields(Engine::Field("legends", &LegendPage::legends));
    }
};

// LoadoutStore::List() fills this by position, slot first and then name, so the member order has
// to match.
struct Loadout {
    std::int32_t slot = 0;
    std::string name;
    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::RecordFields(Field("slot", &Loadout::slot), Field("name", &Loadout::name));
    }
};

struct LoadoutPage {
    std::vector<Loadout> loadouts;
    static constexpr auto Fields() {
        return Engine::RecordFields(Engine::Field("loadouts", &LoadoutPage::loadouts));
    }
};

// The body of a friend request. The name arrives as typed; the handler trims it and checks its
// form before any lookup.
struct NameInput {
    std::string username;
    static constexpr auto Fields() {
        return Engine::RecordFields(Engine::Field("username", &NameInput::username));
    }
};

}  // namespace Velmo::Server
