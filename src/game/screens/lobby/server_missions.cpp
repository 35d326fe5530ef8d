/*
 * Fetches the account's missions over HTTP and draws those of one group as cards inside a holder
 * element. AppendLiveMissionsV21 creates the holder, asks for the first list and sets the
 * repeating refresh; each good reply goes through ShowList, which replaces all the cards. A card's
 * button runs SendClaim, and a successful claim leads back to another refresh instead of editing
 * the card. Replies arrive later, so callbacks keep a weak handle and the player id from the time
 * of the request, and check both before acting.
 */
#include "game/screens/lobby/server_missions.h"

#include <algorithm>
#include <functional>

#include "engine/core/json.h"
#include "engine/core/lifetime.h"
#include "engine/core/log.h"
#include "engine/core/number_format.h"
#include "engine/core/text.h"
#include "engine/scene/weak_handle.h"
#include "engine/ui/element.h"
#include "engine/ui/scheduler.h"
#include "engine/ui/text_element.h"
#include "game/cloud/http_layer.h"
#include "game/cloud/velmo_cloud_client.h"
#include "game/screens/lobby/lobby_kit.h"

namespace Velmo::UI {

using namespace LobbyKit;
using Engine::Element;
using RPG::MissionCategory;

namespace {

constexpr Color kTrackColor{1.0f, 1.0f, 1.0f, 0.08f};

// Still in the page it was built for: a rebuilt or closed page destroyed it, or took it off the panel.
Element* Attached(const Engine::Weak<Element>& holder) {
    Element* element = holder.Get();
    return element != nullptr && element->OwnerPanel() != nullptr ? element : nullptr;
}

// Callers must test for null. The callbacks ask again rather than keep the client pointer from the
// request, since the session may have ended in between.
Cloud::VelmoCloudClient* ReadySession() {
    return Cloud::VelmoCloudClient::SessionReady() ? Cloud::VelmoCloudClient::Instance() : nullptr;
}

bool CountsPlayTime(std::string_view metric) {
    return metric == "play_time_seconds" || metric == "play_time_hours";
}

// The text is parsed and checked before the holder is cleared, so a malformed reply leaves the
// cards already on screen in place.
void ShowList(Element& holder, MissionCategory group, const std::string& text) {
    Engine::Result<RemoteMissionPage> page = Engine::FromJson<RemoteMissionPage>(text);
    if (!page || !page->missions) return;
    holder.Clear();
    for (const RemoteMission& mission : *page->missions) {
        // The reply is filtered here because the request names no group; sections of different
        // groups each fetch the same path and keep their own share.
        if (MatchesLiveGroup(mission.category, group))
            holder.Add(MakeRemoteMissionCardV21(mission, holder, group));
    }
}

// The mission belongs to the clicked card, which a refresh can destroy before the reply comes. The
// callback therefore copies the id and player instead of holding a reference to the mission.
void SendClaim(const RemoteMission& mission, const Engine::Weak<Element>& holder, MissionCategory group) {
    Cloud::VelmoCloudClient* client = ReadySession();
    const std::optional<std::string> path = RemoteMissionClaimPath(mission.id);
    if (client == nullptr || !path) return;
    const std::string player = client->PlayerId();
    const std::string id = mission.id;
    client->Post(*path, "{}", [holder, group, player, id](bool ok, const std::string& text) {
        Cloud::VelmoCloudClient* current = ReadySession();
        // Another account may have signed in while the claim was under way; its list must not be
        // refreshed or its log written on behalf of the earlier one.
        if (current == nullptr || current->PlayerId() != player) return;
        if (!ok) {
            Engine::Log::Warning("[Velmo] Não foi possível resgatar a missão " + id + ": " + text);
            return;
        }
        // The server now reports the claim; the list says so better than any guess here.
        RefreshLiveMissionHolderV21(Attached(holder), group);
    });
}

}  // namespace

bool MatchesLiveGroup(std::string_view category, MissionCategory group) {
    switch (group) {
        case MissionCategory::Story:
            return category == "story";
        case MissionCategory::Daily:
            return category == "daily";
        case MissionCategory::Weekly:
            return category == "weekly";
        default:
            // Categories outside the six known ones match no group, so their missions are not
            // shown.
            return category == "season" || category == "event" || category == "special";
    }
}

std::optional<std::string> RemoteMissionClaimPath(std::string_view id) {
    // Dots are ordinary characters in a URI, so escaping would not neutralise "." or ".."; they
    // have to be refused before the path is built.
    if (Engine::IsBlank(id) || id == "." || id == "..") return std::nullopt;
    return std::string(kRemoteMissionsPath) + "/" + Cloud::EscapeUriData(id) + "/claim";
}

// Negative progress counts as 0 and a target below 1 as 1. For play time both are seconds: 5400 of
// 36000 becomes 1.5 / 10.0 hours, with the decimal mark of the device's culture. Other metrics
// show the plain counts.
std::string RemoteMissionProgressText(const RemoteMission& mission) {
    const std::int64_t progress = std::max<std::int64_t>(0, mission.progress);
    const std::int64_t target = std::max<std::int64_t>(1, mission.target);
    if (!CountsPlayTime(mission.metric)) return Num(progress) + " / " + Num(target);
    const Engine::NumberCulture& culture = Engine::NumberCulture::Device();
    return "TEMPO CONECTADO  •  " +
           Engine::FormatNumber(static_cast<double>(progress) / 3600.0, "0.0", culture) + " / " +
           Engine::FormatNumber(static_cast<double>(target) / 3600.0, "0.0", culture) + " HORAS";
}

void AppendLiveMissionsV21(Element* parent, MissionCategory group) {
    if (parent == nullptr || ReadySession() == nullptr) return;
    Element& holder = parent->Add(std::make_unique<Element>()).Name(std::string(kRemoteMissionsHolder));
    holder.MarginTop(10.0f);
    // The refresh ignores a holder without a panel, so the parent must already be on the page for
    // this first fetch to go out; otherwise the list waits for the timer.
    RefreshLiveMissionHolderV21(&holder, group);
    // The task lives and dies with the holder, so a page rebuilt or closed stops it.
    const Engine::Weak<Element> weak = Engine::MakeWeak(holder);
    holder.Schedule([weak, group] { RefreshLiveMissionHolderV21(Attached(weak), group); })
        .StartingIn(kRemoteMissionsRefreshMs)
        .Every(kRemoteMissionsRefreshMs);
}

void RefreshLiveMissionHolderV21(Element* holder, MissionCategory group) {
    Cloud::VelmoCloudClient* client = ReadySession();
    if (holder == nullptr || holder->OwnerPanel() == nullptr || client == nullptr) return;
    const std::string player = client->PlayerId();
    const Engine::Weak<Element> weak = Engine::MakeWeak(*holder);
    client->Get(std::string(kRemoteMissionsPath), [weak, group, player](bool ok, const std::string& text) {
        Element* shown = Attached(weak);
        Cloud::VelmoCloudClient* current = ReadySession();
        // A failed request changes nothing on screen: the previous cards stay until a later
        // refresh succeeds.
        if (!ok || shown == nullptr || current == nullptr || current->PlayerId() != player) return;
        ShowList(*shown, group, text);
    });
}

std::unique_ptr<Element> MakeRemoteMissionCardV21(const RemoteMission& mission, Element& holder,
                                                  MissionCategory group) {
    std::unique_ptr<Element> card = CreateListRow();
    card->Column().AlignItems(Engine::Align::Stretch).MinHeight(0.0f).Padding(14.0f, 16.0f).MarginTop(8.0f);
    card->Add(CreateLabel(mission.title.value_or(mission.id), 15, CIvory, true));
    if (!Engine::IsBlank(mission.description)) {
        card->Add(CreateLabel(mission.description, 11, CMuted, false))
            .WhiteSpaceMode(Engine::WhiteSpace::Normal)
            .MarginTop(3.0f);
    }
    // An unsupported mission ends here, with no progress line, bar or claim button.
    if (!mission.supported) return card;

    const Color accent = mission.claimed ? CGreen : CPurpleSoft;
    card->Add(CreateLabel(RemoteMissionProgressText(mission), 11, accent, true)).MarginTop(8.0f);
    const std::int64_t progress = std::max<std::int64_t>(0, mission.progress);
    const std::int64_t target = std::max<std::int64_t>(1, mission.target);
    // The clamp keeps the bar inside its track: progress 150 of target 100 gives 1.5, drawn as 100
    // %. The floor of 1 on the target rules out a division by zero.
    const double share = std::clamp(static_cast<double>(progress) / static_cast<double>(target), 0.0, 1.0);
    Element& track = card->Add(std::make_unique<Element>()).Height(5.0f).MarginTop(6.0f);
    track.BackgroundColor(kTrackColor);
    track.Add(std::make_unique<Element>())
        .Height(Engine::Length::Percent(100.0f))
        .Width(Engine::Length::Percent(static_cast<float>(share * 100.0)))
        .BackgroundColor(accent);

    // Claimed is tested first, so a mission flagged both claimed and claimable shows the notice
    // and no button. An id without a valid claim path gets no button either.
    if (mission.claimed) {
        card->Add(CreateLabel("RECOMPENSA ENVIADA AO CORREIO", 10, CGreen, true)).MarginTop(8.0f);
    } else if (mission.claimable && RemoteMissionClaimPath(mission.id)) {
        const Engine::Weak<Element> weak = Engine::MakeWeak(holder);
        // The click handler copies the mission, because the parsed page it comes from is gone once
        // ShowList returns.
        card->Add(CreateCompactButton("RESGATAR RECOMPENSA", CPanelSoft,
                                      [mission, weak, group] { SendClaim(mission, weak, group); }))
            .MarginTop(10.0f)
            .AlignSelf(Engine::Align::FlexStart);
    }
    return card;
}

}  // namespace Velmo::UI
