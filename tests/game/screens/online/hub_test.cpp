// The player hub on the lobby: where it binds, the Keldrins indicator, the tabs and their fetches, the
// four actions, and replies that come late, twice, failed or malformed.

#include <gtest/gtest.h>

#include "engine/core/number_format.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "game/cloud/velmo_live_presence.h"
#include "game/save/save_json.h"
#include "game/save/save_system.h"
#include "game/screens/online/hub_kit.h"
#include "game/screens/online/velmo_v20_hub.h"
#include "online_fixture.h"
#include "support/log_expectations.h"

namespace Velmo::UI::Testing {
namespace {

using Cloud::VelmoV20Hub;

// Groups digits as the device's culture does and keeps no decimals, so a test expecting 1234567
// passes whether the machine separates thousands with a dot, a comma or a space.
std::string G(std::int64_t value) {
    return Engine::FormatNumber(value, "N0", Engine::NumberCulture::Device());
}

// Method, one space and the path make the key that Answer, Hold, Release and Count share, so a
// path has to be spelled here exactly as the hub requests it.
constexpr const char* kWallet = "GET /api/v20/wallet";
constexpr const char* kMail = "GET /api/v20/mail";
constexpr const char* kNews = "GET /api/v20/news";
constexpr const char* kFriends = "GET /api/v20/friends";
constexpr const char* kCatalog = "GET /api/v20/catalog";
constexpr const char* kSpeed = "GET /api/v21/speed";

// Gives the common routes a good answer before the hub exists, so that a test sets up just the
// reply it is about. Attach adds the hub and leaves it closed, while OpenHub goes on to the open
// overlay with its first tab loaded.
class HubTest : public OnlineFixture {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        Answer(kWallet, 200, R"({"purchased":1000,"promotional":234,"total":1234})");
        // The id holds a space on purpose: the claim has to go out as "m%201", which is the route
        // answered below.
        Answer(
            kMail, 200,
            R"({"messages":[{"id":"m 1","subject":"Presente","sender":"Equipe","attachments":[{"type":"keldrins","id":"k","quantity":50}]}]})");
        Answer(kNews, 200, R"({"news":[{"title":"Novidade","body":"Texto"}]})");
        // The requester's id is what the accept route carries, hence "friends/a1/accept" below.
        Answer(kFriends, 200, R"({"friends":[{"requester":"a1","recipient":"P-7","username":"Bia"}]})");
        Answer(kCatalog, 200, R"({"products":[{"title":"Bolsa","usdCents":1999}]})");
        for (const char* post : {"POST /api/v20/presence/claim", "POST /api/v20/friends/request",
                                 "POST /api/v20/friends/a1/accept", "POST /api/v20/mail/m%201/claim"})
            Answer(post, 200, "{}");
    }

    // Two frames are enough for the hub to bind when the rankings button is in place. The check is
    // an EXPECT because gtest's ASSERT macros compile only in functions that return void.
    VelmoV20Hub& Attach() {
        VelmoV20Hub::AttachTo(*lobbyObject);
        hub = lobbyObject->GetComponent<VelmoV20Hub>();
        EXPECT_NE(hub, nullptr);
        Pump(2);
        return *hub;
    }
    void OpenHub() {
        Attach();
        ASSERT_TRUE(hub->Bound());
        Click(*hub->Entry());
        Pump(2);
        ASSERT_NE(hub->Overlay(), nullptr);
    }
    // Runs no frame after the click. Tests rely on this to read the state before a reply lands, or
    // to click two tabs in a row within one frame.
    void Tab(const std::string& button) {
        Engine::Button* found = ButtonIn(*hub->Overlay(), button);
        ASSERT_NE(found, nullptr) << button;
        Click(*found);
    }
    std::vector<std::string> BodyTexts() { return TextsIn(*hub->Body()); }
    std::string Status() { return hub->Status()->Text(); }
    bool StatusFailed() {
        // The colour is read from the resolved style, so a layout pass has to come first or the
        // colour of an earlier status could still be there.
        panel.UpdateLayout();
        return hub->Status()->Style().color == Cloud::HubKit::Failure;
    }

    // Null until Attach runs. The component belongs to the lobby object, so the test never deletes
    // it.
    VelmoV20Hub* hub = nullptr;
};

// Being attached is not enough to bind: the hub keeps looking until the rankings button stands in
// the tree. Forty frames are allowed both before and after the button returns, so its absence
// alone explains the first result.
TEST_F(HubTest, TheDockButtonWaitsForTheRankingsButtonToHaveAParent) {
    Engine::Element& rankings = Named("cloud-rankings-button");
    Engine::Element* parent = rankings.Parent();
    // Holding the detached button here keeps it alive, so that the same element can be put back
    // further down.
    std::unique_ptr<Engine::Element> detached = parent->Detach(rankings);
    Attach();
    Pump(40);
    EXPECT_FALSE(hub->Bound());
    EXPECT_EQ(panel.Root().Q("velmo020-hub-button"), nullptr);
    parent->Add(std::move(detached));
    Pump(40);
    ASSERT_TRUE(hub->Bound());
    Engine::Button& entry = Named<Engine::Button>("velmo020-hub-button");
    EXPECT_EQ(entry.Text(), "CENTRAL");
    EXPECT_TRUE(entry.HasClass("dock-button"));
    EXPECT_TRUE(entry.HasClass("hub-dock"));
    EXPECT_TRUE(entry.Parent()->HasClass("bottom-dock"));
    // The lobby's own mail button opens the hub too.
    Click(Named<Engine::Button>("imperial-mail-button"));
    Pump(2);
    ASSERT_NE(hub->Overlay(), nullptr);
    EXPECT_EQ(hub->Overlay()->Name(), "velmo020-liveops-panel");
    EXPECT_EQ(hub->CurrentTab(), "mail");
}

// The dock is fetched by its name but loses its class, which shows that the hub looks for the
// class. The entry button has a fallback place and the indicator has none.
TEST_F(HubTest, WithoutADockOrAHeaderLineTheButtonGoesBesideTheRankingsAndTheIndicatorStaysUnseen) {
    Named("bottom-dock").RemoveClass("bottom-dock");
    Engine::Element* line = panel.Root().QClass<Engine::Element>("cloud-header-line");
    ASSERT_NE(line, nullptr);
    line->RemoveClass("cloud-header-line");
    Attach();
    ASSERT_TRUE(hub->Bound());
    EXPECT_EQ(hub->Entry()->Parent(), Named("cloud-rankings-button").Parent());
    EXPECT_EQ(hub->Indicator(), nullptr);
    // The wallet is asked for even though there is no indicator to show it.
    EXPECT_EQ(Count(kWallet), 1);
}

TEST_F(HubTest, TheIndicatorShowsDashesUntilTheWalletAndAgainAfterAFailure) {
    // Holding the reply keeps the hub in the state before the first wallet, which is otherwise
    // over within the frames that Attach runs.
    Hold(kWallet);
    Attach();
    ASSERT_NE(hub->Indicator(), nullptr);
    EXPECT_EQ(hub->Indicator()->Text(), "◆ --");
    EXPECT_TRUE(hub->Indicator()->Parent()->HasClass("cloud-header-line"));
    Release(kWallet, 200, R"({"total":1234567})");
    Pump(1);
    EXPECT_EQ(hub->Indicator()->Text(), "◆ " + G(1234567));
    Answer(kWallet, 503, "");
    // The next wallet request falls between these 3540 frames and the 70 that follow. The old
    // amount therefore stays until the 503 arrives and is then replaced by dashes, not kept as a
    // stale balance.
    Pump(59 * 60);
    EXPECT_EQ(hub->Indicator()->Text(), "◆ " + G(1234567));
    Pump(70);
    EXPECT_EQ(hub->Indicator()->Text(), "◆ --");
    // A status of 200 with a total that is not a number counts as a failure too. The dashes were
    // already showing, so it is the count of three requests that proves this reply was fetched.
    Answer(kWallet, 200, R"({"total":"muito"})");
    Pump(61 * 60);
    EXPECT_EQ(hub->Indicator()->Text(), "◆ --");
    EXPECT_EQ(Count(kWallet), 3);
}

TEST_F(HubTest, TheOverlayOpensOnTheMailWithTwelveTabs) {
    OpenHub();
    // The whole list is compared in order, so an extra or missing label fails the test as well.
    // The attachment line is built from type, id and quantity: "keldrins", "k" and 50 give "◆
    // KELDRINS k  x50".
    EXPECT_EQ(BodyTexts(),
              (std::vector<std::string>{
                  "CORREIO IMPERIAL",
                  "Mensagens oficiais e Keldrins. Itens, heróis e ouro ficam registrados para entrega "
                  "futura ao inventário.",
                  "Presente", "DE: Equipe   •   ", "", "◆ KELDRINS k  x50", "RESGATAR ANEXOS"}));
    EXPECT_EQ(Status(), "Conta sincronizada • VELMO 0.2.0");
    EXPECT_FALSE(StatusFailed());
    for (const char* tab :
         {"CORREIO IMPERIAL", "PRESENÇA", "KELDRINS E PACOTES", "CRÔNICAS", "CONTRATOS", "CONQUISTAS",
          "EVENTOS", "NOVIDADES", "AMIGOS", "ARSENAL", "SALÃO DAS LENDAS", "RELATÓRIO"})
        EXPECT_NE(ButtonIn(*hub->Overlay(), tab), nullptr) << tab;
    Click(*ButtonIn(*hub->Overlay(), "FECHAR"));
    // Closing discards the overlay instead of hiding it, and the current tab goes back to none.
    EXPECT_EQ(hub->Overlay(), nullptr);
    EXPECT_EQ(hub->CurrentTab(), "");
}

TEST_F(HubTest, AClaimPostsTheEscapedIdThenReadsTheSpeedAgainAndReloadsTheMail) {
    // The session's presence reads the ceiling once at sign-in, then every 70 s unless asked sooner.
    Answer(kSpeed, 200, R"({"maxMultiplier":16})");
    // Switched on before the hub opens, so that the sign-in read of the speed is already counted
    // when the claim is made.
    client->Object().GetComponent<Cloud::VelmoLivePresence>()->SetEnabled(true);
    OpenHub();
    ASSERT_EQ(Count(kSpeed), 1);
    // With the claim unanswered, the status for a claim in progress can be seen before the outcome
    // replaces it.
    Hold("POST /api/v20/mail/m%201/claim");
    Click(*ButtonIn(*hub->Body(), "RESGATAR ANEXOS"));
    EXPECT_EQ(Status(), "Verificando resgate no servidor...");
    Pump(1);
    EXPECT_EQ(bodies["POST /api/v20/mail/m%201/claim"], "{}");
    // Has to change before the claim is released, because a successful claim makes the hub fetch
    // the mail at once and the new list must already say "claimed".
    Answer(
        kMail, 200,
        R"({"messages":[{"id":"m 1","subject":"Presente","claimed":true,"attachments":[{"type":"keldrins","quantity":50}]}]})");
    Release("POST /api/v20/mail/m%201/claim", 200, "{}");
    Pump(2);
    // Only a few frames have passed, far from the regular 70 s, so the second read comes from the
    // claim.
    EXPECT_EQ(Count(kSpeed), 2);
    EXPECT_EQ(Count(kMail), 2);
    EXPECT_TRUE(Contains(BodyTexts(), "✓ Recompensas resgatadas"));
    EXPECT_EQ(ButtonIn(*hub->Body(), "RESGATAR ANEXOS"), nullptr);
}

// The counterpart of the claim above: the status joins the HTTP code and the server's message, and
// the counts stay at the one speed read of sign-in and the one mail read of opening.
TEST_F(HubTest, AFailedClaimShowsTheServersWordsAndReadsNothingAgain) {
    Answer(kSpeed, 200, R"({"maxMultiplier":16})");
    client->Object().GetComponent<Cloud::VelmoLivePresence>()->SetEnabled(true);
    Answer("POST /api/v20/mail/m%201/claim", 409, R"({"message":"Já resgatado"})");
    OpenHub();
    Click(*ButtonIn(*hub->Body(), "RESGATAR ANEXOS"));
    Pump(2);
    EXPECT_EQ(Status(), "409: Já resgatado");
    EXPECT_TRUE(StatusFailed());
    EXPECT_EQ(Count(kSpeed), 1);
    EXPECT_EQ(Count(kMail), 1);
}

// The claim itself is answered with "{}", which holds no streak. The step from 2 to 3 days
// therefore shows that the tab was fetched again.
TEST_F(HubTest, AttendanceIsRegisteredAndTheTabReloads) {
    Answer("GET /api/v20/presence", 200, R"({"canClaim":true,"streak":2})");
    OpenHub();
    Tab("PRESENÇA");
    Pump(2);
    EXPECT_TRUE(Contains(BodyTexts(), "SEQUÊNCIA DE PRESENÇA  •  2 DIA(S)"));
    // Swapped in before the click, since the reload follows the claim without waiting for the
    // test.
    Answer("GET /api/v20/presence", 200, R"({"canClaim":false,"streak":3})");
    Click(*ButtonIn(*hub->Body(), "REGISTRAR PRESENÇA"));
    Pump(2);
    EXPECT_EQ(Count("POST /api/v20/presence/claim"), 1);
    EXPECT_EQ(bodies["POST /api/v20/presence/claim"], "{}");
    EXPECT_TRUE(Contains(BodyTexts(), "SEQUÊNCIA DE PRESENÇA  •  3 DIA(S)"));
    EXPECT_TRUE(Contains(BodyTexts(), "Presença de hoje registrada. Volte amanhã."));
}

// The name is trimmed before it is measured: "  ab  " has six characters but counts as two, and "
// éã " also counts as two though its letters take four bytes in UTF-8. Both are refused on the
// device, with no request made.
TEST_F(HubTest, AFriendNameOfFewerThanThreeCharactersIsRefusedAndNothingIsSent) {
    OpenHub();
    Tab("AMIGOS");
    Pump(2);
    auto& field = Named<Engine::TextField>("hub-friend-name");
    EXPECT_EQ(field.MaxLength(), 24u);
    // Characters are counted, not bytes: two accented letters are still two.
    for (const char* tooShort : {"  ab  ", " éã "}) {
        field.SetText(tooShort);
        Click(*ButtonIn(*hub->Body(), "ENVIAR CONVITE"));
        Pump(2);
        EXPECT_EQ(Status(), "Informe um nome válido.") << tooShort;
        EXPECT_TRUE(StatusFailed()) << tooShort;
        EXPECT_EQ(Count("POST /api/v20/friends/request"), 0) << tooShort;
    }

    // Three characters is the shortest name accepted, and the body carries it without the spaces
    // around it.
    field.SetText(" abc ");
    Click(*ButtonIn(*hub->Body(), "ENVIAR CONVITE"));
    Pump(2);
    EXPECT_EQ(bodies["POST /api/v20/friends/request"], R"({"username":"abc"})");
    EXPECT_EQ(Status(), "Convite enviado.");
    EXPECT_FALSE(StatusFailed());
    // Sending an invitation leaves the list as it was loaded; accepting one, in the next test,
    // fetches it again.
    EXPECT_EQ(Count(kFriends), 1);
}

TEST_F(HubTest, AcceptingReloadsTheFriendsAndAFailureStaysShown) {
    OpenHub();
    Tab("AMIGOS");
    Pump(2);
    ASSERT_NE(ButtonIn(*hub->Body(), "ACEITAR"), nullptr);
    Click(*ButtonIn(*hub->Body(), "ACEITAR"));
    Pump(2);
    EXPECT_EQ(Count("POST /api/v20/friends/a1/accept"), 1);
    EXPECT_EQ(Count(kFriends), 2);
    // The reload writes the usual status once it succeeds, so nothing of the acceptance itself
    // remains on the line.
    EXPECT_EQ(Status(), "Conta sincronizada • VELMO 0.2.0");

    Answer("POST /api/v20/friends/a1/accept", 404, R"({"message":"Convite não encontrado"})");
    // The button is still there because the friends route keeps giving the same list after the
    // first acceptance.
    Click(*ButtonIn(*hub->Body(), "ACEITAR"));
    Pump(2);
    // A further sixty frames give a reload or timer the chance to overwrite the failure, which has
    // to stay readable.
    Pump(60);
    EXPECT_EQ(Status(), "404: Convite não encontrado");
    EXPECT_TRUE(StatusFailed());
}

TEST_F(HubTest, ALateReplyForAnEarlierTabIsDropped) {
    OpenHub();
    // Set after opening, so the first mail load is answered and the one started by the next click
    // is left hanging.
    Hold(kMail);
    Tab("CORREIO IMPERIAL");
    Tab("NOVIDADES");
    Pump(1);
    Release(kMail, 200, R"({"messages":[{"id":"x","subject":"Atrasada"}]})");
    Pump(2);
    // The late mail must neither replace the news nor be added below it, so the test looks for the
    // absence of one and a single copy of the other.
    const auto texts = BodyTexts();
    EXPECT_FALSE(Contains(texts, "Atrasada"));
    EXPECT_EQ(CountOf(texts, "Novidade"), 1);
}

TEST_F(HubTest, ADoubleClickOnATabShowsItsContentOnce) {
    OpenHub();
    // One Hold for each of the two clicks, so that both requests stay open together.
    Hold(kNews);
    Hold(kNews);
    Tab("NOVIDADES");
    Tab("NOVIDADES");
    Pump(1);
    // The map keeps the newest request held for a route. The first click's request was sent just
    // before it, so its id is one lower.
    const Engine::RequestId second = waiting.at(kNews);
    // Answered newest first, so the reply of the first click comes in when the second has already
    // filled the tab. Adding to the body without checking which click a reply belongs to would
    // show the title twice.
    http.Reply(second, Cloud::Testing::Reply(200, R"({"news":[{"title":"Uma","body":"vez"}]})"));
    http.Reply(second - 1, Cloud::Testing::Reply(200, R"({"news":[{"title":"Uma","body":"vez"}]})"));
    Pump(2);
    EXPECT_EQ(CountOf(BodyTexts(), "Uma"), 1);
    EXPECT_EQ(CountOf(BodyTexts(), "CENTRAL DE NOVIDADES"), 1);
}

// This tab waits for two replies, wallet and catalogue. Whichever comes last, the good one must
// not cover the failure of the other, and the products are listed all the same.
TEST_F(HubTest, OneShopReplyFailingKeepsItsFailureShownWhateverTheOrder) {
    OpenHub();
    for (bool walletFirst : {true, false}) {
        Answer(kWallet, 500, R"({"message":"carteira fora"})");
        Hold(kCatalog);
        Tab("KELDRINS E PACOTES");
        Pump(1);
        if (walletFirst) {
            // The extra frame lets the wallet's failure be handled before the catalogue is
            // released; the second round releases it without that frame.
            Pump(1);
            Release(kCatalog, 200, R"({"products":[{"title":"Bolsa","usdCents":1999}]})");
        } else {
            Release(kCatalog, 200, R"({"products":[{"title":"Bolsa","usdCents":1999}]})");
        }
        Pump(2);
        EXPECT_EQ(Status(), "Indisponível: 500: carteira fora") << walletFirst;
        EXPECT_TRUE(StatusFailed());
        // The title is shown in capitals and the price is cents divided by 100: 1999 becomes
        // 19.99.
        EXPECT_TRUE(Contains(BodyTexts(), "BOLSA   /   US$ 19.99"));
    }
}

TEST_F(HubTest, TheReportComesFromTheSaveAndWithoutARunKeepsTheLoadingLine) {
    OpenHub();
    Tab("RELATÓRIO");
    // Checked with no frame run after the click, since the report is read from the save and has no
    // reply to wait for.
    EXPECT_TRUE(Contains(BodyTexts(), "Nenhuma incursão registrada"));
    EXPECT_EQ(Status(), "Carregando REPORT...");
    ASSERT_TRUE(Save::SaveSystem::Load());
    // A copy is edited and then installed as a whole, so the hub reads the run through the same
    // save it always uses.
    Save::PlayerSaveData save = *Save::SaveSystem::Load();
    save.lastRiftRun.hasData = true;
    save.lastRiftRun.completed = true;
    Save::SaveSystem::InstallCloudSave(save);
    Tab("RELATÓRIO");
    EXPECT_TRUE(Contains(BodyTexts(), "INCURSÃO FINALIZADA"));
    EXPECT_EQ(Status(), "Resumo da última incursão carregado.");
}

TEST_F(HubTest, BadRepliesOnEveryRouteShowTheirMessageAndLeaveTheSaveAlone) {
    ASSERT_TRUE(Save::SaveSystem::Load());
    // The full text of the save is kept, so a change to any field written there shows up in the
    // comparison at the end.
    const std::string before = Save::WriteSaveJson(*Save::SaveSystem::Load());
    const std::string huge(1 << 20, 'k');
    // Nine tabs by six replies make 54 rounds on one open overlay, so each round also has to
    // recover from the failure left by the one before.
    const struct {
        const char* tab;
        const char* route;
    } tabs[] = {
        {"CORREIO IMPERIAL", kMail},
        {"PRESENÇA", "GET /api/v20/presence"},
        {"KELDRINS E PACOTES", kCatalog},
        {"CRÔNICAS", "GET /api/v20/tasks"},
        {"EVENTOS", "GET /api/v20/events"},
        {"NOVIDADES", kNews},
        {"AMIGOS", kFriends},
        {"ARSENAL", "GET /api/v20/loadouts"},
        {"SALÃO DAS LENDAS", "GET /api/v20/legends"},
    };
    // Only the start of each status is fixed, as the rest depends on the parser or the server. The
    // third body has a wrong type for the main field of every route listed, so one text serves all
    // nine. A bare "null" is not an error: it reads as a reply with nothing in it.
    const struct {
        long status;
        std::string body;
        const char* starts;
    } replies_[] = {
        {200, "", "Falha ao interpretar dados: "},
        {200, "[1,2]", "Falha ao interpretar dados: "},
        {200,
         R"({"messages":7,"canClaim":"x","products":"x","tasks":{},"events":"x","news":3,"friends":{},"loadouts":1,"legends":"x"})",
         "Falha ao interpretar dados: "},
        {200, "\"" + huge + "\"", "Falha ao interpretar dados: "},
        {502, "<html>" + huge + "</html>", "Indisponível: 502"},
        {200, "null", "Conta sincronizada"},
    };
    OpenHub();
    for (const auto& tab : tabs) {
        for (const auto& reply : replies_) {
            Answer(tab.route, reply.status, reply.body);
            Tab(tab.tab);
            Pump(2);
            EXPECT_TRUE(Status().starts_with(reply.starts))
                << tab.route << " " << reply.body.substr(0, 30) << " → " << Status().substr(0, 80);
        }
    }
    // Markup in a text is shown as it stands.
    Answer(kNews, 200, R"({"news":[{"title":"<b>negrito</b>","body":"<span foreground='red'>x</span>"}]})");
    Tab("NOVIDADES");
    Pump(2);
    EXPECT_TRUE(Contains(BodyTexts(), "<b>negrito</b>"));
    EXPECT_EQ(Save::WriteSaveJson(*Save::SaveSystem::Load()), before);
}

TEST_F(HubTest, HidingTheLobbyTakesAwayEverythingTheHubAdded) {
    OpenHub();
    // The overlay is open at this moment, so hiding has to remove it along with the dock button
    // and the indicator.
    lobbyObject->SetActive(false);
    Pump(1);
    EXPECT_FALSE(hub->Bound());
    EXPECT_EQ(panel.Root().Q("velmo020-hub-button"), nullptr);
    EXPECT_EQ(panel.Root().Q("velmo020-liveops-panel"), nullptr);
    EXPECT_EQ(panel.Root().Q("velmo020-keldrins"), nullptr);
    lobbyObject->SetActive(true);
    Pump(40);
    EXPECT_TRUE(hub->Bound());
    // Exactly one button after coming back: binding again must not add a second beside a leftover.
    EXPECT_EQ(panel.Root().QueryAll<Engine::Button>("hub-dock").size(), 1u);
}

}  // namespace
}  // namespace Velmo::UI::Testing
