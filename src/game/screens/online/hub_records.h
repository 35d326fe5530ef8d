/*
 * Maps the hub's JSON objects to plain structs. Each struct's Fields() pairs a JSON name with the
 * member that holds it, and the names there must match the server's whatever the member is called.
 * The page structs wrap the list a route replies with, and ReadReply turns a reply into one of
 * these records for the tab renderers. NameInput travels the other way, as a request body written
 * by ToJson. Numbers and flags have defaults, so a default-constructed record holds zeros and
 * false.
 */
#pragma once

// The records of the player hub's routes under "/api/v20/". A field no tab shows is still read, so that a
// reply of the wrong type is refused whole.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/record_fields.h"

namespace Velmo::Cloud::Hub {

using Engine::Field;
using Engine::RecordFields;

// Shared by mail attachments and catalog products. RenderMail shows the type, id and quantity;
// RenderCatalog leaves the id out.
struct Reward {
    std::string type;
    std::string id;
    std::int64_t quantity = 0;
    static constexpr auto Fields() {
        return RecordFields(Field("type", &Reward::type), Field("id", &Reward::id),
                            Field("quantity", &Reward::quantity));
    }
};

struct MailMessage {
    // Goes into the path of the claim request, so RenderMail and ClaimMail both test it with
    // UsableRouteId before using it.
    std::string id;
    std::string subject;
    std::string body;
    std::string sender;
    std::string createdAt;
    // Takes precedence over the attachments: when true, RenderMail shows the redeemed label and no
    // claim button.
    bool claimed = false;
    std::vector<Reward> attachments;
    static constexpr auto Fields() {
        using R = MailMessage;
        return RecordFields(Field("id", &R::id), Field("subject", &R::subject), Field("body", &R::body),
                            Field("sender", &R::sender), Field("createdAt", &R::createdAt),
                            Field("claimed", &R::claimed), Field("attachments", &R::attachments));
    }
};

struct MailPage {
    std::vector<MailMessage> messages;
    static constexpr auto Fields() { return RecordFields(Field("messages", &MailPage::messages)); }
};

struct Wallet {
    std::int64_t purchased = 0;
    std::int64_t promotional = 0;
    // Read from the reply, not summed from the other two amounts; RenderWallet shows all three as
    // they arrive.
    std::int64_t total = 0;
    static constexpr auto Fields() {
        return RecordFields(Field("purchased", &Wallet::purchased),
                            Field("promotional", &Wallet::promotional), Field("total", &Wallet::total));
    }
};

struct CatalogItem {
    std::string sku;
    std::string title;
    std::string subtitle;
    std::string kind;
    // Whole cents, which keeps prices out of floating point: 250 is shown as US$ 2.50.
    std::int32_t usdCents = 0;
    // Set per product, apart from the flag of the same name on CatalogPage. RenderCatalog reads
    // neither: its cards carry the same notice whatever the values.
    bool purchasingEnabled = false;
    std::vector<Reward> rewards;
    static constexpr auto Fields() {
        using R = CatalogItem;
        return RecordFields(Field("sku", &R::sku), Field("title", &R::title), Field("subtitle", &R::subtitle),
                            Field("kind", &R::kind), Field("usdCents", &R::usdCents),
                            Field("purchasingEnabled", &R::purchasingEnabled), Field("rewards", &R::rewards));
    }
};

struct CatalogPage {
    // Optional, so it must be tested before it is dereferenced. RenderCatalog treats no list like
    // an empty one: no cards, and success.
    std::optional<std::vector<CatalogItem>> products;
    bool purchasingEnabled = false;
    static constexpr auto Fields() {
        return RecordFields(Field("products", &CatalogPage::products),
                            Field("purchasingEnabled", &CatalogPage::purchasingEnabled));
    }
};

struct Attendance {
    // Chooses between the register button and the label saying today is done. The default is
    // false, so a default record offers no button.
    bool canClaim = false;
    std::int32_t streak = 0;
    std::int32_t nextReward = 0;
    static constexpr auto Fields() {
        return RecordFields(Field("canClaim", &Attendance::canClaim), Field("streak", &Attendance::streak),
                            Field("nextReward", &Attendance::nextReward));
    }
};

struct Bulletin {
    std::string title;
    std::string body;
    std::string category;
    // Kept as text, like the other times in these records: nothing here checks its format or
    // converts its time zone.
    std::string publishedAt;
    static constexpr auto Fields() {
        return RecordFields(Field("title", &Bulletin::title), Field("body", &Bulletin::body),
                            Field("category", &Bulletin::category),
                            Field("publishedAt", &Bulletin::publishedAt));
    }
};

struct BulletinPage {
    std::vector<Bulletin> news;
    static constexpr auto Fields() { return RecordFields(Field("news", &BulletinPage::news)); }
};

// One reply from the tasks route serves three tabs; RenderTasks picks the records for the tab on
// show.
struct TaskView {
    std::string id;
    std::string title;
    std::string description;
    // Compared exactly with the tab's id, so "contract" appears under that tab and "Contract"
    // under none. The value "secret" matches no tab id and is shown with the achievements.
    std::string category;
    std::string reward;
    std::string season;
    std::string metric;
    std::int64_t target = 0;
    // RenderTasks does not consult it; task cards have no button.
    bool claimEnabled = false;
    static constexpr auto Fields() {
        using R = TaskView;
        return RecordFields(Field("id", &R::id), Field("title", &R::title),
                            Field("description", &R::description), Field("category", &R::category),
                            Field("reward", &R::reward), Field("season", &R::season),
                            Field("metric", &R::metric), Field("target", &R::target),
                            Field("claimEnabled", &R::claimEnabled));
    }
};

struct TaskPage {
    std::vector<TaskView> tasks;
    static constexpr auto Fields() { return RecordFields(Field("tasks", &TaskPage::tasks)); }
};

struct EventView {
    std::string title;
    std::string description;
    // Start and end are independent strings, and no order between them is enforced here.
    std::string startsAt;
    std::string endsAt;
    static constexpr auto Fields() {
        return RecordFields(Field("title", &EventView::title), Field("description", &EventView::description),
                            Field("startsAt", &EventView::startsAt), Field("endsAt", &EventView::endsAt));
    }
};

struct EventPage {
    std::vector<EventView> events;
    static constexpr auto Fields() { return RecordFields(Field("events", &EventPage::events)); }
};

struct Friend {
    // The id that HubActions::acceptFriend expects; AcceptFriend escapes it into the request path.
    std::string requester;
    std::string recipient;
    std::string username;
    bool accepted = false;
    static constexpr auto Fields() {
        return RecordFields(Field("requester", &Friend::requester), Field("recipient", &Friend::recipient),
                            Field("username", &Friend::username), Field("accepted", &Friend::accepted));
    }
};

struct FriendPage {
    std::vector<Friend> friends;
    static constexpr auto Fields() { return RecordFields(Field("friends", &FriendPage::friends)); }
};

struct Legend {
    std::string season;
    std::string metric;
    std::string username;
    // The rank as the reply gives it, not worked out from the record's place in the list.
    std::int32_t position = 0;
    std::int64_t value = 0;
    static constexpr auto Fields() {
        return RecordFields(Field("season", &Legend::season), Field("metric", &Legend::metric),
                            Field("username", &Legend::username), Field("position", &Legend::position),
                            Field("value", &Legend::value));
    }
};

struct LegendPage {
    std::vector<Legend> legends;
    static constexpr auto Fields() { return RecordFields(Field("legends", &LegendPage::legends)); }
};

struct Loadout {
    std::int32_t slot = 0;
    std::string name;
    static constexpr auto Fields() {
        return RecordFields(Field("slot", &Loadout::slot), Field("name", &Loadout::name));
    }
};

struct LoadoutPage {
    std::vector<Loadout> loadouts;
    static constexpr auto Fields() { return RecordFields(Field("loadouts", &LoadoutPage::loadouts)); }
};

// The body of a friend request. SendInvite trims the name and refuses fewer than three UTF-16
// units before filling this in: " Ana " becomes "Ana", passes with exactly three, and is sent as
// the value of "username".
struct NameInput {
    std::string username;
    static constexpr auto Fields() { return RecordFields(Field("username", &NameInput::username)); }
};

}  // namespace Velmo::Cloud::Hub
