/*
 * Checks parsed content files against rules that their JSON shape cannot express, one function per
 * kind of file. Each function walks its whole file, adds what it finds to a local Problems and
 * hands the lines over at the end, so an empty vector means that the file passed. Nothing stops at
 * the first problem, and a field that fails one rule does not keep the other fields from being
 * checked. Duplicates are caught with a set that lives for one call, so they are found within a
 * file and not across files.
 */
#include "server/content_checks.h"

#include <algorithm>
#include <set>

#include "engine/core/iso8601.h"
#include "server/content_problems.h"
#include "server/content_rules.h"
#include "server/media_path.h"

namespace Velmo::Server {

namespace {

// The message for a bad kind in CheckLiveFile spells out this list again, so a new kind must be
// added in both places.
constexpr std::string_view kEntryKinds[] = {"hero",  "item", "mission", "story", "banner",
                                            "enemy", "pass", "event",   "bundle"};
// CheckTasks repeats these words in its message; change both together.
constexpr std::string_view kTaskCategories[] = {"chronicle", "contract", "achievement", "secret"};
// CheckLiveFile's message lists the same numbers.
constexpr std::int32_t kSpeedCeilings[] = {8, 16, 32, 64, 128, 256, 512, 1024};

template <typename Range>
bool Contains(const Range& range, std::string_view value) {
    return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

// An empty path passes, since a picture is optional. The form is checked first and the folder is
// searched only for a path that has it, so a path gives one problem at most.
void CheckPicture(Problems& problems, const std::string& place, std::string_view path,
                  const std::filesystem::path& mediaFolder) {
    if (path.empty()) return;
    if (!path.starts_with(kMediaPrefix) || !IsPlainMediaPath(path.substr(kMediaPrefix.size()))) {
        problems.Add(place, "must be \"/live-media/\" and a plain relative path to a .png or .jpg");
    } else if (!ResolveMediaFile(mediaFolder, path.substr(kMediaPrefix.size()))) {
        problems.Add(place, "names no picture of at most 2 MiB in server/live-media");
    }
}

}  // namespace

// Only exact members count: 64 passes, while 48 and 0 do not.
bool IsKnownSpeedCeiling(std::int32_t multiplier) {
    return std::find(std::begin(kSpeedCeilings), std::end(kSpeedCeilings), multiplier) !=
           std::end(kSpeedCeilings);
}

std::vector<std::string> CheckLiveFile(const LiveFile& file, const std::filesystem::path& mediaFolder) {
    Problems problems;
    problems.NotBlank("$.version", file.version);
    problems.Time("$.maintenance.startsAt", file.maintenance.startsAt, false);
    problems.Time("$.maintenance.endsAt", file.maintenance.endsAt, false);
    if (!IsKnownSpeedCeiling(file.speed.maxMultiplier)) {
        problems.Add("$.speed.maxMultiplier", "must be 8, 16, 32, 64, 128, 256, 512 or 1024");
    }
    // Keys have the form kind/slug, so hero/ana and item/ana can stand side by side while a second
    // hero/ana is reported.
    std::set<std::string, std::less<>> seen;
    for (std::size_t index = 0; index < file.entries.size(); ++index) {
        const LiveEntry& entry = file.entries[index];
        const LiveDocument& document = entry.document;
        const std::string place = Place("entries", index);
        if (!Contains(kEntryKinds, entry.kind)) {
            problems.Add(place + ".kind",
                         "must be hero, item, mission, story, banner, enemy, pass, event or bundle");
        }
        // A malformed slug is reported once and never enters the set. A slug that does enter holds
        // no slash, so two different pairs of kind and slug cannot make the same key.
        if (!IsPlainId(entry.slug)) {
            problems.Add(place + ".slug", "must be letters a-z, digits, \"_\" or \"-\"");
        } else if (!seen.insert(entry.kind + "/" + entry.slug).second) {
            problems.Add(place + ".slug", "is used by an earlier entry of the same kind");
        }
        // Passing false makes the time optional: an empty text is accepted, but a text that is
        // present must carry Z or an offset.
        problems.Time(place + ".visibleAt", entry.visibleAt, false);
        if (entry.revision < 1) problems.Add(place + ".revision", "must be at least 1");
        problems.NotBlank(place + ".document.title", document.title);
        CheckPicture(problems, place + ".document.imageUrl", document.imageUrl, mediaFolder);
        CheckPicture(problems, place + ".document.spriteUrl", document.spriteUrl, mediaFolder);
        // An empty minClient is accepted as absent; IsDottedVersion alone would refuse it.
        if (!document.minClient.empty() && !IsDottedVersion(document.minClient)) {
            problems.Add(place + ".document.minClient", "must be a dotted version such as 0.2.0");
        }
        problems.Time(place + ".document.startsAt", document.startsAt, false);
        problems.Time(place + ".document.endsAt", document.endsAt, false);
        if (document.usdCents < 0) problems.Add(place + ".document.usdCents", "must not be negative");
        problems.Rewards(place + ".document.rewards", document.rewards);
        // The index goes into the place, so the first effect of the third entry reads
        // $.entries[2].document.effects[0].effectType.
        for (std::size_t at = 0; at < document.effects.size(); ++at) {
            if (document.effects[at].effectType <= 0) {
                problems.Add(place + ".document.effects[" + std::to_string(at) + "].effectType",
                             "must be an effect kind's number, such as 42");
            }
        }
    }
    return problems.Take();
}

// A product is checked in full even when its sku is bad. The flag for purchasing exists on each
// product and on the page, and every one of them must be false.
std::vector<std::string> CheckCatalog(const CatalogPage& file) {
    Problems problems;
    std::set<std::string, std::less<>> skus;
    for (std::size_t index = 0; index < file.products.size(); ++index) {
        const CatalogItem& product = file.products[index];
        const std::string place = Place("products", index);
        if (!IsPlainId(product.sku)) {
            // As with slugs, a malformed sku is not remembered, so repeating it gives the form
            // problem again and not a duplicate.
            problems.Add(place + ".sku", "must be letters a-z, digits, \"_\" or \"-\"");
        } else if (!skus.insert(product.sku).second) {
            problems.Add(place + ".sku", "is used by an earlier product");
        }
        problems.NotBlank(place + ".title", product.title);
        if (product.usdCents < 0) problems.Add(place + ".usdCents", "must not be negative");
        if (product.purchasingEnabled)
            problems.Add(place + ".purchasingEnabled", "must be false: nothing is sold");
        // Rewards loops over the list and would find nothing wrong with an empty one, so emptiness
        // needs its own check.
        if (product.rewards.empty()) problems.Add(place + ".rewards", "must hold at least one reward");
        // ShownWords relaxes only the type, which may then be any text that is not blank; the id
        // and quantity rules stay the same.
        problems.Rewards(place + ".rewards", product.rewards, Problems::RewardTypes::ShownWords);
    }
    if (file.purchasingEnabled) problems.Add("$.purchasingEnabled", "must be false: nothing is sold");
    return problems.Take();
}

// Ids must be unique over the whole file, whatever the category: a contract and a secret cannot
// share one.
std::vector<std::string> CheckTasks(const TaskPage& file) {
    Problems problems;
    std::set<std::string, std::less<>> ids;
    for (std::size_t index = 0; index < file.tasks.size(); ++index) {
        const TaskView& task = file.tasks[index];
        const std::string place = Place("tasks", index);
        if (!IsPlainId(task.id)) {
            problems.Add(place + ".id", "must be letters a-z, digits, \"_\" or \"-\"");
        } else if (!ids.insert(task.id).second) {
            problems.Add(place + ".id", "is used by an earlier task");
        }
        problems.NotBlank(place + ".title", task.title);
        if (!Contains(kTaskCategories, task.category)) {
            problems.Add(place + ".category", "must be chronicle, contract, achievement or secret");
        }
        // Zero and negative targets are both refused; 1 is the smallest accepted.
        if (task.target < 1) problems.Add(place + ".target", "must be at least 1");
    }
    return problems.Take();
}

// Both times are required here, unlike those of a live entry, so an empty one is a problem.
std::vector<std::string> CheckEvents(const EventPage& file) {
    Problems problems;
    for (std::size_t index = 0; index < file.events.size(); ++index) {
        const EventView& event = file.events[index];
        const std::string place = Place("events", index);
        problems.NotBlank(place + ".title", event.title);
        problems.Time(place + ".startsAt", event.startsAt, true);
        problems.Time(place + ".endsAt", event.endsAt, true);
        const auto starts = Engine::ParseIso8601(event.startsAt);
        const auto ends = Engine::ParseIso8601(event.endsAt);
        // The order is compared only when both texts parse, so an unreadable time is reported by
        // the Time check alone. The comparison is strict: an event that ends at the very moment it
        // starts is reported.
        if (starts && ends && !(starts->utc < ends->utc))
            problems.Add(place + ".endsAt", "must be after startsAt");
    }
    return problems.Take();
}

// Title, body and time are all required, and one bulletin can give up to three lines.
std::vector<std::string> CheckNews(const BulletinPage& file) {
    Problems problems;
    for (std::size_t index = 0; index < file.news.size(); ++index) {
        const std::string place = Place("news", index);
        problems.NotBlank(place + ".title", file.news[index].title);
        problems.NotBlank(place + ".body", file.news[index].body);
        problems.Time(place + ".publishedAt", file.news[index].publishedAt, true);
    }
    return problems.Take();
}

// Each legend is judged alone, with no comparison between them, so two may hold the same position.
// Positions count from 1, which makes 0 a problem.
std::vector<std::string> CheckLegends(const LegendPage& file) {
    Problems problems;
    for (std::size_t index = 0; index < file.legends.size(); ++index) {
        const Legend& legend = file.legends[index];
        const std::string place = Place("legends", index);
        problems.NotBlank(place + ".season", legend.season);
        problems.NotBlank(place + ".metric", legend.metric);
        problems.NotBlank(place + ".username", legend.username);
        if (legend.position < 1) problems.Add(place + ".position", "must be at least 1");
    }
    return problems.Take();
}

}  // namespace Velmo::Server
