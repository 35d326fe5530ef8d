// The live client in the lobby: the snapshot poll and what a reply changes (toasts, the known version,
// the run-time heroes and items, the banner), which entries show for this build, and what another account
// or an unreadable reply does.

#include <gtest/gtest.h>

#include "game/definitions/character_class_data.h"
#include "game/definitions/item_data.h"
#include "game/definitions/item_database.h"
#include "game/screens/online/velmo_live_client.h"
#include "game/screens/screen_document.h"
#include "live_client_fixture.h"

namespace Velmo::Cloud::Testing {
namespace {

// The key ends in the player's id, so each account on a device remembers its own version.
constexpr const char* kKnownPref = "velmo.live.knownVersion.7d2e0b4a-player";

// `extra` is added inside the document and has to start with a comma. The title carries the slug,
// so Hero("vulto") is named "Herói vulto".
std::string Hero(const std::string& slug, const std::string& extra = "") {
    return Entry("hero", slug, R"("title":"Herói )" + slug + R"(","description":"Do servidor.")" + extra);
}
std::string Item(const std::string& slug, const std::string& extra = "") {
    return Entry("item", slug,
                 R"("title":"Item )" + slug + R"(","itemType":5,"maxStack":3,"buyPrice":90)" + extra);
}
// An entry that adds neither a hero nor an item, for tests where just the version or the number of
// entries matters.
std::string Spotlight(const std::string& slug) { return Entry("banner", slug, R"("title":"Destaque")"); }

// Compares pointers, not ids, so it tells whether this very object is in the roster.
bool InRoster(const UI::CityRPGMenu& lobby, const UI::CharacterClassData* hero) {
    const auto roster = lobby.Roster();
    return std::find(roster.begin(), roster.end(), hero) != roster.end();
}

// A screen of its own document, for a client on a root that is not the lobby.
class BareScreen final : public Engine::Component, public Screens::ScreenDocument {
public:
    // The element is borrowed: it stays in the panel's tree, which owns it.
    explicit BareScreen(Engine::Element* root) : root_(root) {}
    Engine::Element* DocumentRoot() const override { return root_; }

private:
    Engine::Element* root_;
};

class LiveClientTest : public LiveClientFixture {};

// With no remembered version there is nothing to call changed, so the first one is stored
// silently.
TEST_F(LiveClientTest, TheFirstSnapshotOnADeviceShowsNoToastAndRemembersItsVersion) {
    Serve(Snapshot("v1", {Spotlight("b")}));
    Live();
    ASSERT_TRUE(live->Bound());
    EXPECT_EQ(Count(kSnapshotRoute), 1);
    EXPECT_EQ(live->LastVersion(), "v1");
    EXPECT_EQ(preferences.GetString(kKnownPref), "v1");
    EXPECT_FALSE(IsShown(ToastLabel()));
    EXPECT_TRUE(IsShown(DockButton()));

    // The regular poll, 85 s after the first.
    Wait(84.0);
    EXPECT_EQ(Count(kSnapshotRoute), 1);
    // Brings the wait to 85.2 s, just past the interval, after 84 s had brought no request.
    Wait(1.2);
    EXPECT_EQ(Count(kSnapshotRoute), 2);
}

TEST_F(LiveClientTest, AVersionChangedWhileTheAppWasClosedToastsThatTheWorldChanged) {
    // Stored before the client is attached, as if left by an earlier run of the app.
    preferences.SetString(kKnownPref, "v0");
    Serve(Snapshot("v1", {Spotlight("b")}));
    Live();
    ASSERT_TRUE(IsShown(ToastLabel()));
    EXPECT_EQ(ToastLabel()->Text(), "✦ O MUNDO DE VELMO FOI ATUALIZADO");

    // Unchanged on the next start: nothing to say.
    preferences.SetString(kKnownPref, "v1");
    live->ResetSession();
    Pump(3);
    EXPECT_EQ(preferences.GetString(kKnownPref), "v1");
}

// Two kinds of toast are told apart here: one counts entries that were not in the previous
// snapshot, the other says only that the version changed.
TEST_F(LiveClientTest, NewEntriesAreCountedAndTheToastLastsSevenSecondsFromTheLatest) {
    Serve(Snapshot("v1", {Spotlight("a"), Hero("h")}));
    Live();
    // Gives a count of 2. The item "h" is new although a hero has the same slug, since kind and
    // slug together identify an entry, and the null entry is passed over.
    Serve(Snapshot("v2", {Spotlight("a"), Hero("h"), Spotlight("new"), Item("h"), R"(null)"}));
    Poll();
    ASSERT_TRUE(IsShown(ToastLabel()));
    EXPECT_EQ(ToastLabel()->Text(), "✦ CONTEÚDO NOVO DISPONÍVEL · 2 novidade(s)");

    Wait(5.0);
    Serve(Snapshot("v3", {Spotlight("a"), Hero("h"), Spotlight("new"), Item("h")}));
    Poll();
    EXPECT_EQ(ToastLabel()->Text(), "✦ O MUNDO DE VELMO FOI ATUALIZADO") << "only edits: no new entry";
    // Ten seconds after the first toast but five after the second, so it is still shown. The 2.5 s
    // below bring the second to 7.5 s, past its limit.
    Wait(5.0);
    EXPECT_TRUE(IsShown(ToastLabel())) << "the second toast restarted the seven seconds";
    Wait(2.5);
    EXPECT_FALSE(IsShown(ToastLabel()));
    EXPECT_EQ(preferences.GetString(kKnownPref), "v3");
}

// Follows one hero and one item from the snapshot into the roster and the item database, and out
// again. The withdrawal is tested with the hero selected, where the player would otherwise be left
// holding a hero that is gone.
TEST_F(LiveClientTest, ALiveHeroJoinsTheRosterCanBePlayedAndLeavesAPlayableHeroWhenWithdrawn) {
    Serve(
        Snapshot("v1", {Hero("vulto", R"(,"dodge":0,"counterAttack":150,"rarity":3)"), Hero("knight"),
                        Item("elixir", R"(,"effects":[{"effectType":10,"amount":5},{"effectType":999}])")}));
    Live();
    const UI::CharacterClassData* vulto = live->RuntimeHero("vulto");
    ASSERT_NE(vulto, nullptr);
    EXPECT_TRUE(InRoster(*lobby, vulto));
    EXPECT_EQ(vulto->ClassName(), "Herói vulto");
    EXPECT_EQ(vulto->ShortTitle(), "HERÓI DO SERVIDOR");
    // The values sent are not taken as they are: a dodge of 0 comes out as 40 and a counterattack
    // of 150 as 99.
    EXPECT_EQ(vulto->Dodge(), 40);
    EXPECT_EQ(vulto->CounterAttack(), 99);
    EXPECT_EQ(live->RuntimeHero("knight"), nullptr) << "an authored hero's id is refused";
    const RPG::ItemData* elixir = live->RuntimeItem("elixir");
    ASSERT_NE(elixir, nullptr);
    // The database gives back the same object the client made, not a copy.
    EXPECT_EQ(database.GetById("elixir"), elixir);
    EXPECT_EQ(elixir->MaxStack(), 3);
    // Effects come by number; a kind this build does not know is left out.
    ASSERT_EQ(elixir->effects.size(), 1u);
    // The reply lists two effects: number 10 becomes this one and 999 matches none, so the list
    // has a single element.
    EXPECT_EQ(elixir->effects[0].effectType, RPG::RPGEffectType::MaxHealthFlat);
    EXPECT_EQ(elixir->effects[0].amount, 5.0f);

    Player::PlayerData& player = *Player::PlayerData::Instance();
    // Unlocking also selects the hero, which the next line confirms before the hero is taken away.
    ASSERT_TRUE(player.UnlockCharacter(vulto, true, false));
    ASSERT_EQ(player.SelectedClass(), vulto);

    // Leaves out both live entries. The one hero it does list is refused as before, so no run-time
    // hero remains.
    Serve(Snapshot("v2", {Hero("knight")}));
    Poll();
    EXPECT_EQ(live->RuntimeHero("vulto"), nullptr);
    EXPECT_EQ(live->RuntimeItem("elixir"), nullptr);
    EXPECT_EQ(database.GetById("elixir"), nullptr);
    // Looks for the id and not for `vulto`, since that pointer was taken before the hero was
    // withdrawn.
    for (const UI::CharacterClassData* each : lobby->Roster()) EXPECT_NE(each->ClassId(), "vulto");
    ASSERT_NE(player.SelectedClass(), nullptr) << "the player is left on no hero";
    EXPECT_TRUE(InRoster(*lobby, player.SelectedClass()));
    // The stored id and the selected hero have to change together, or one would still name the
    // withdrawn hero.
    EXPECT_EQ(player.ActiveCharacterId(), player.SelectedClass()->ClassId());
}

TEST(LiveVersions, DottedNumbersCompareAsNumbersAndAnythingElseByItsCharacters) {
    // Part by part, 9 is below 10 in "0.9.5" against "0.10.0", where comparing characters would
    // say the opposite. A missing part counts as zero, so "0.1" and "0.1.0" are equal and neither
    // is below. With "-beta" or an empty part the characters decide: "1.0.0" is the beginning of
    // "1.0.0-beta" and so comes first, and in "1..0" the dot sorts before the "0" of "1.0".
    const struct {
        const char* version;
        const char* minimum;
        bool below;
    } cases[] = {
        {"0.9.5", "0.10.0", true},
        {"0.10.0", "0.9.0", false},
        {"0.1.0", "0.1", false},
        {"0.1", "0.1.1", true},
        {"1.0", "1.0.0", false},
        {"01.2", "1.10", true},
        {"2", "10", true},
        {"1.0.0-beta", "1.0.0", false},
        {"1.0.0", "1.0.0-beta", true},
        {"0.1.0", "99999999999999999999.0", true},
        {"1..0", "1.0", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VelmoLiveClient::VersionBelow(c.version, c.minimum), c.below)
            << c.version << " < " << c.minimum;
}

TEST(LiveVisibility, AnEntryShowsFromItsStartUntilItsEndForTheBuildsItNames) {
    // Noon UTC is the moment every case is measured against, and the build asking is 0.9.5.
    const Engine::DateTime now = Engine::ParseIso8601("2026-03-10T12:00:00Z")->utc;
    // The end is exclusive: an entry ending at exactly 12:00:00 is already hidden. An offset is
    // applied first, so 09:30 at -03:00 is 12:30 UTC and has not started, while 08:30 is 11:30 UTC
    // and has. A date that cannot be read sets no limit, which is why "amanhã cedo" and
    // "31/12/2026" are shown.
    const struct {
        const char* document;
        bool shown;
    } cases[] = {
        {R"({})", true},
        {R"({"minClient":"0.9.5"})", true},
        {R"({"minClient":"0.10.0"})", false},
        {R"({"startsAt":"2026-03-10T11:59:59Z"})", true},
        {R"({"startsAt":"2026-03-10T12:00:01Z"})", false},
        // Without a zone a time is UTC, on every device.
        {R"({"startsAt":"2026-03-10T12:30:00"})", false},
        {R"({"startsAt":"2026-03-10T09:30:00-03:00"})", false},
        {R"({"startsAt":"2026-03-10T08:30:00-03:00"})", true},
        {R"({"startsAt":"amanhã cedo"})", true},
        {R"({"endsAt":"2026-03-10T12:00:00Z"})", false},
        {R"({"endsAt":"2026-03-10T12:00:01Z"})", true},
        {R"({"endsAt":"31/12/2026"})", true},
    };
    for (const auto& c : cases) {
        LiveEntry entry;
        entry.kind = "banner";
        entry.document = Engine::FromJson<LiveDocument>(c.document).Value();
        EXPECT_EQ(VelmoLiveClient::Visible(&entry, "0.9.5", now), c.shown) << c.document;
    }
    // An entry with nothing filled in is hidden, unlike one whose document is present but empty,
    // the first case above. A null pointer is accepted and hidden too.
    LiveEntry bare;
    EXPECT_FALSE(VelmoLiveClient::Visible(&bare, "0.9.5", now));
    EXPECT_FALSE(VelmoLiveClient::Visible(nullptr, "0.9.5", now));
}

TEST_F(LiveClientTest, AnEntryWhoseEndPassesLeavesAtTheNextSnapshot) {
    // Ends one minute after the fixture's noon.
    const std::string snapshot = Snapshot("v1", {Hero("breve", R"(,"endsAt":"2026-03-10T12:01:00Z")")});
    Serve(snapshot);
    Live();
    ASSERT_NE(live->RuntimeHero("breve"), nullptr);
    // Moves the clock to 12:02 without running a frame. The hero is then past its end but stays,
    // because dates are looked at when a snapshot is taken and not in between.
    clock.Advance(120.0);
    EXPECT_NE(live->RuntimeHero("breve"), nullptr);
    // The same body with the same version is served again, so an unchanged version must not keep
    // the client from going through the entries anew.
    Poll();
    EXPECT_EQ(live->RuntimeHero("breve"), nullptr);
}

TEST_F(LiveClientTest, TheBannerTellsOfMaintenanceUnderwayOrAheadInUtc) {
    // The hour is shown in UTC whatever offset it was sent with: 23:50 on the 10th at -03:00 is
    // 02:50 on the 11th. A start already past, with no "active", announces nothing, and neither
    // does one that cannot be read.
    const struct {
        std::string maintenance;
        const char* text;  // nullptr: hidden
    } cases[] = {
        {R"(,"maintenance":{"active":true,"message":"x"})", "SERVIDOR EM MANUTENÇÃO"},
        {R"(,"maintenance":{"startsAt":"2026-03-10T12:20:00Z"})", "MANUTENÇÃO: 10/03 12:20 UTC"},
        {R"(,"maintenance":{"startsAt":"2026-03-10T23:50:00-03:00"})", "MANUTENÇÃO: 11/03 02:50 UTC"},
        {R"(,"maintenance":{"startsAt":"2026-03-10T12:10:00"})", "MANUTENÇÃO: 10/03 12:10 UTC"},
        {R"(,"maintenance":{"startsAt":"2026-03-10T11:00:00Z"})", nullptr},
        {R"(,"maintenance":{"startsAt":"logo"})", nullptr},
        {"", nullptr},
    };
    // Puts the device three hours behind UTC, so a banner using local time would say 09:20 in the
    // second case instead of 12:20.
    clock.SetLocalOffsetSeconds(-3 * 3600);
    Serve(Snapshot("v1", {}));
    Live();
    ASSERT_NE(Banner(), nullptr);
    for (const auto& c : cases) {
        // The version stays "v1" throughout, so the banner has to follow each reply even when the
        // version has not moved.
        Serve(Snapshot("v1", {}, c.maintenance));
        Poll();
        EXPECT_EQ(IsShown(Banner()), c.text != nullptr) << c.maintenance;
        if (c.text != nullptr) {
            EXPECT_EQ(Banner()->Text(), c.text);
        }
    }
    // A failed reply hides it too, and the next poll comes 20 s later.
    Serve(Snapshot("v1", {}, R"(,"maintenance":{"active":true})"));
    Poll();
    ASSERT_TRUE(IsShown(Banner()));
    // A single queued reply is repeated, so later polls fail as well.
    snapshots = {Reply(503)};
    Poll();
    EXPECT_FALSE(IsShown(Banner()));
    const int before = Count(kSnapshotRoute);
    // Just short of the 20 s retry; one more second passes it. After a good reply the wait would
    // have been 85 s.
    Wait(19.5);
    EXPECT_EQ(Count(kSnapshotRoute), before);
    Wait(1.0);
    EXPECT_EQ(Count(kSnapshotRoute), before + 1);
}

TEST_F(LiveClientTest, AnUnreadableReplyChangesNothing) {
    // Leaves a version, a hero and a visible banner in place, one thing for each part of the state
    // that a bad reply might damage.
    Serve(Snapshot("v1", {Hero("vulto"), Spotlight("b")}, R"(,"maintenance":{"active":true})"));
    Live();
    ASSERT_NE(live->RuntimeHero("vulto"), nullptr);
    const std::string huge(9 * 1024 * 1024, 'x');
    const std::string bad[] = {
        "",
        "null",
        "[]",
        "42",
        R"({"version":"v2"})",
        R"({"version":"v2","entries":null})",
        R"({"version":"v2","entries":{}})",
        R"({"version":7,"entries":[]})",
        R"({"version":"v2","entries":[{"kind":"hero","slug":"x","document":{"dodge":"alto"}}]})",
        R"({"version":"v2","entries":[{"kind":"hero","slug":"x","document":{"dodge":99999999999}}]})",
        R"({"version":"v2","entries":[{"kind":"hero","slug":"x","document":{"title":"\ud800"}}]})",
        R"({"version":"v2","entries":[)",
        R"({"version":"v2","entries":[],"maintenance":"<b>sim</b>"})",
        "<html><body>502</body></html>",
        R"({"version":"v2","entries":[)" + huge + "]}",
    };
    for (const std::string& body : bad) {
        Serve(body);
        Poll();
        EXPECT_EQ(live->LastVersion(), "v1") << body.substr(0, 80);
        EXPECT_NE(live->RuntimeHero("vulto"), nullptr) << body.substr(0, 80);
        // The banner stays, in contrast to a 503, which hides it.
        EXPECT_TRUE(IsShown(Banner())) << body.substr(0, 80);
        EXPECT_EQ(preferences.GetString(kKnownPref), "v1");
    }
    // Markup is only text.
    Serve(Snapshot("v2", {Entry("hero", "vulto", R"("title":"<b>Vulto</b>")")}));
    // A good reply after all the bad ones is taken as usual and also renames the hero that was
    // there.
    Poll();
    EXPECT_EQ(live->RuntimeHero("vulto")->ClassName(), "<b>Vulto</b>");
}

// Two things must not pass from one account to the next: the run-time heroes and items, and the
// version each account last saw.
TEST_F(LiveClientTest, AnotherAccountStartsFromNothing) {
    Serve(Snapshot("v1", {Hero("vulto"), Item("elixir")}));
    Live();
    const UI::CharacterClassData* first = live->RuntimeHero("vulto");
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(InRoster(*lobby, first));

    // The lobby goes, another account signs in, the lobby comes back.
    lobbyObject->SetActive(false);
    client->Logout();
    // Changed between sign-out and sign-in, so the new session meets the second player's save.
    server.playerId = "c0ffee-second";
    server.save = SaveWithGold(server.playerId, 3);
    // The second account has seen "v1" before, so its first snapshot can count as a change.
    preferences.SetString("velmo.live.knownVersion.c0ffee-second", "v1");
    // Keeps the first poll of the new session open, so the checks below see the state before any
    // reply could have replaced the old entries.
    holdSnapshot = true;
    SignInClient();
    lobbyObject->SetActive(true);
    Pump(3);
    EXPECT_EQ(live->RuntimeHero("vulto"), nullptr);
    EXPECT_EQ(live->RuntimeHeroCount(), 0u);
    EXPECT_EQ(database.GetById("elixir"), nullptr);
    EXPECT_FALSE(live->CurrentSnapshot());
    for (const UI::CharacterClassData* each : lobby->Roster()) EXPECT_NE(each->ClassId(), "vulto");

    holdSnapshot = false;
    Serve(Snapshot("v2", {Spotlight("b")}));
    // The open request does not notice that the flag was cleared, so it is answered by its id. It
    // was the last one sent.
    http.Reply(http.Sent().back().id, Reply(200, Snapshot("v2", {Spotlight("b")})));
    Pump(2);
    EXPECT_EQ(live->LastVersion(), "v2");
    ASSERT_TRUE(IsShown(ToastLabel())) << "the known version is the second account's own";
    EXPECT_EQ(ToastLabel()->Text(), "✦ O MUNDO DE VELMO FOI ATUALIZADO");
}

// The poll left open at sign-out gets no reply. A client that waited for it before asking again
// would never poll in the new session.
TEST_F(LiveClientTest, ASignOutDuringAPollDoesNotHoldBackThePollAfterTheNextSignIn) {
    Serve(Snapshot("v1", {Spotlight("b")}));
    Live();
    holdSnapshot = true;
    Poll();
    // Already includes the open request, so one more means exactly one new poll after signing in.
    const int before = Count(kSnapshotRoute);
    lobbyObject->SetActive(false);
    client->Logout();
    holdSnapshot = false;
    SignInClient();
    lobbyObject->SetActive(true);
    Pump(3);
    EXPECT_EQ(Count(kSnapshotRoute), before + 1);
    EXPECT_EQ(live->LastVersion(), "v1");
}

TEST_F(LiveClientTest, HidingTheLobbyTakesTheElementsAwayAndShowingItBindsAfreshAndPolls) {
    Serve(Snapshot("v1", {Spotlight("b")}, R"(,"maintenance":{"active":true})"));
    Live();
    ASSERT_TRUE(IsShown(DockButton()));
    // Opened first, so that hiding the lobby is tested with the panel up.
    live->Open();
    Pump(1);
    ASSERT_TRUE(live->PanelOpen());

    lobbyObject->SetActive(false);
    Pump(1);
    EXPECT_FALSE(live->Bound());
    EXPECT_FALSE(live->PanelOpen());
    EXPECT_EQ(DockButton(), nullptr);
    EXPECT_EQ(Banner(), nullptr);
    EXPECT_EQ(ToastLabel(), nullptr);
    EXPECT_TRUE(live->CurrentSnapshot()) << "the catalogue stays while the lobby is away";

    const int before = Count(kSnapshotRoute);
    lobbyObject->SetActive(true);
    Pump(3);
    EXPECT_TRUE(live->Bound());
    // The poll comes with the new binding, not after the 85 s of the regular interval.
    EXPECT_EQ(Count(kSnapshotRoute), before + 1);
    ASSERT_NE(DockButton(), nullptr);
    // One entry button after the return, so the first one was really removed and not just hidden.
    EXPECT_EQ(panel.Root().QueryAll<Engine::Button>("live-dock").size(), 1u);
    EXPECT_TRUE(IsShown(DockButton()));
    EXPECT_TRUE(IsShown(Banner()));
}

// Live is not called here, so the snapshot requests counted are those of the client on the bare
// root alone.
TEST_F(LiveClientTest, BindingWaitsForTheRankingsButtonAndDropsWhatTheDocumentHasNoPlaceFor) {
    Engine::Element& document = panel.Root().Emplace<Engine::Element>().Name("bare-document");
    Engine::GameObject& bareRoot = scene.CreateObject("bare-root");
    bareRoot.AddComponent<BareScreen>(&document);
    VelmoLiveClient::AttachTo(bareRoot, {http, preferences});
    auto* bare = bareRoot.GetComponent<VelmoLiveClient>();
    Serve(Snapshot("v1", {Spotlight("b")}, R"(,"maintenance":{"active":true})"));
    // Twenty frames without a rankings button: the client goes on waiting and asks the server for
    // nothing.
    Wait(2.0);
    EXPECT_FALSE(bare->Bound());
    EXPECT_EQ(Count(kSnapshotRoute), 0) << "no poll before binding";

    // The button sits inside an element of its own. No dock and no header line are added with it,
    // which is what the last two checks need.
    document.Emplace<Engine::Element>()
        .Add(std::make_unique<Engine::Button>("RANKING"))
        .Name("cloud-rankings-button");
    // Six frames are enough for the client to find the button, bind and take its first snapshot.
    Wait(0.6);
    EXPECT_TRUE(bare->Bound());
    EXPECT_EQ(bare->LastVersion(), "v1");
    // A missing place costs just the element meant for it: the client is bound and has read the
    // version, but adds neither the button nor the banner.
    EXPECT_EQ(document.Q<Engine::Button>("velmo-liveops-universal-entry"), nullptr) << "no dock to stand in";
    EXPECT_EQ(document.Q<Engine::Label>("velmo-liveops-banner"), nullptr) << "no header line to stand in";
}

}  // namespace
}  // namespace Velmo::Cloud::Testing
