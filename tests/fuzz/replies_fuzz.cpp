// Every reply body the game reads from the server, read as the code that receives it reads it: the first
// byte picks the route, the rest is the body. The session client's own replies, the presence, the cloud
// panel's rankings and profile, the hub's tabs rendered into cards, the live snapshot, and the server's
// missions.

#include "engine/core/json.h"
#include "engine/ui/element.h"
#include "fuzz_support.h"
#include "game/cloud/cloud_records.h"
#include "game/cloud/endpoint_discovery.h"
#include "game/cloud/http_layer.h"
#include "game/cloud/live_time.h"
#include "game/screens/lobby/server_missions.h"
#include "game/screens/online/cloud_lobby_records.h"
#include "game/screens/online/cloud_statistics.h"
#include "game/screens/online/hub_tabs.h"
#include "game/screens/online/reply_reading.h"
#include "game/screens/online/velmo_live_client.h"

namespace {

using namespace Velmo;
using namespace Velmo::Cloud;

// A parsed value and an error are equally good outcomes here, so the result is dropped; what
// counts is that the reading itself does not crash.
template <typename T>
void Read(std::string_view body) {
    (void)Engine::FromJson<T>(body);
}

// One body is read both as a failed reply (409), for its message, and as a successful manifest
// (200), then as the sign-in, receipt and record replies.
void ReadSession(std::string_view body) {
    Engine::HttpResponse failed{409, std::string(body), "application/json", ""};
    (void)Message(failed);
    const Engine::HttpResponse manifest{200, std::string(body), "application/json", ""};
    // A refused manifest is fine, but an accepted one must yield an address that passes IsSafeUrl
    // and does not end in a slash.
    if (const EndpointResolution endpoint = ReadManifestReply(manifest); endpoint.Ok())
        Fuzz::Require(IsSafeUrl(endpoint.address) && endpoint.address.back() != '/');
    Read<LoginResult>(body);
    Read<Receipt>(body);
    if (Engine::Result<CloudRecord> record = ReadCloudRecord(body); record && record->save)
        record->save->EnsureDefaults();
}

void ReadPresence(std::string_view body) {
    Read<VelmoLivePresence::SpeedStatus>(body);
    // The start time is text inside the notice, so it gets its own parse, reached only when the
    // notice reads and holds a maintenance.
    if (auto notice = Engine::FromJson<VelmoLivePresence::Notice>(body); notice && notice->maintenance)
        (void)ReadLiveTime(notice->maintenance->startsAt);
}

// The metric list is read as a member of an object, so the body is wrapped first: [1] becomes
// {"values":[1]}. The other readers take the body as it came.
void ReadCloudPanel(std::string_view body) {
    (void)Engine::FromJson<CloudLobby::MetricList>("{\"values\":" + std::string(body) + "}");
    (void)ReadReply<CloudLobby::RankingPage>(body);
    (void)ReadReply<CloudLobby::RankingPosition>(body);
    (void)ReadReply<CloudLobby::Account>(body);
    (void)ScanStatistics(body);
}

void RenderHub(std::string_view body) {
    const Hub::HubActions actions{.playerId = "p1"};
    for (const Hub::TabInfo& tab : Hub::kTabs) {
        // A fresh parent for each tab, so one tab's cards never mix with those of the next.
        Engine::Element cards;
        // The renderer can be empty for a tab, so it is tested before the call.
        if (Hub::Renderer render = Hub::TabRenderer(tab.id)) (void)render(cards, body, actions);
    }
    // The wallet and the catalog render into the same element, one after the other.
    Engine::Element shop;
    (void)Hub::RenderWallet(shop, body, actions);
    (void)Hub::RenderCatalog(shop, body, actions);
    for (std::string_view tab : {"chronicle", "contract", "achievement"}) {
        Engine::Element tasks;
        (void)Hub::RenderTasks(tasks, body, tab);
    }
}

void ReadLive(std::string_view body) {
    Engine::Result<LiveSnapshot> snapshot = Engine::FromJson<LiveSnapshot>(body);
    if (!snapshot || !snapshot->entries) return;
    // A fixed time rather than the clock, so that an input behaves the same when it is replayed.
    const Engine::DateTime now = Engine::DateTime::FromUnixSeconds(1'800'000'000);
    // An entry in the list may be null; Visible is then given a null pointer and must cope with
    // it.
    for (const std::optional<LiveEntry>& entry : *snapshot->entries) {
        (void)VelmoLiveClient::Visible(entry ? &*entry : nullptr, "0.1.0", now);
        if (entry && entry->document) (void)VelmoLiveClient::IsMediaPath(entry->document->imageUrl);
    }
}

void ReadMissions(std::string_view body) {
    Engine::Result<UI::RemoteMissionPage> page = Engine::FromJson<UI::RemoteMissionPage>(body);
    if (!page || !page->missions) return;
    // The claim path is built for any id the body holds, the progress text only for missions
    // marked as supported.
    for (const UI::RemoteMission& mission : *page->missions) {
        (void)UI::RemoteMissionClaimPath(mission.id);
        if (mission.supported) (void)UI::RemoteMissionProgressText(mission);
    }
}

// The order is part of the input format: with six readers, a first byte of 97 gives 97 % 6 = 1,
// ReadPresence. Adding or moving one changes the route that saved inputs take.
constexpr void (*kReaders[])(std::string_view) = {ReadSession, ReadPresence, ReadCloudPanel,
                                                  RenderHub,   ReadLive,     ReadMissions};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::DropLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Without a first byte there is no route to pick. A single byte is enough, and its reader then
    // gets an empty body.
    if (size == 0) return 0;
    // The body is a view into libFuzzer's buffer, so no reader may keep it after returning.
    kReaders[data[0] % std::size(kReaders)](Fuzz::Text(data + 1, size - 1));
    return 0;
}
