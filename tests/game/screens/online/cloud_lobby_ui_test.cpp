// The cloud panel on the lobby: where it binds, the sync label, the categories, a ranking page with its
// rows and paging, the player's own position, the statistics scan, the profile page and the account
// switch; replies that come late or malformed.

#include <gtest/gtest.h>

#include "engine/core/number_format.h"
#include "engine/ui/scroll_view.h"
#include "game/screens/online/cloud_statistics.h"
#include "game/screens/online/velmo_cloud_lobby_ui.h"
#include "online_fixture.h"
#include "support/log_expectations.h"

namespace Velmo::UI::Testing {
namespace {

using Cloud::VelmoCloudLobbyUI;

// Grouped as the device's culture groups.
std::string G(std::int64_t value) {
    // Expected texts go through the same formatter as the screen, so the tests hold whichever
    // separator the device uses for 1234567.
    return Engine::FormatNumber(value, "N0", Engine::NumberCulture::Device());
}

// These strings are the keys under which replies are set, held, released and counted. They have to
// match the request's method, path and query exactly, down to the order of the parameters.
constexpr const char* kMetrics = "GET /api/rankings";
constexpr const char* kLevelPage = "GET /api/rankings/level?page=1&pageSize=20";
constexpr const char* kLevelMe = "GET /api/rankings/level/me";

// Builds the inside of a JSON array with consecutive places. The value is 10000 minus the place,
// so place 1 has 9999 and place 7 has 9993. When ownId is given, place 7 gets it as its player id,
// which is how a page comes to contain the player's own row.
std::string Entries(int first, int count, const std::string& ownId = "") {
    std::string out;
    for (int i = 0; i < count; ++i) {
        const int place = first + i;
        if (!out.empty()) out += ",";
        out += R"({"position":)" + std::to_string(place) + R"(,"playerId":")" +
               (place == 7 && !ownId.empty() ? ownId : "x" + std::to_string(place)) + R"(","username":"jog)" +
               std::to_string(place) + R"(","value":)" + std::to_string(10000 - place) + "}";
    }
    return out;
}

// The body says metric "level" and page 1 whatever it is used for. The tests also send it for
// pages 2 and 3 and for the kills ranking, and still expect the right page number and title, so
// the panel has to go by what it asked for and not by these two fields.
std::string Page(int total, const std::string& entries) {
    return R"({"metric":"level","unit":"pts","page":1,"pageSize":20,"total":)" + std::to_string(total) +
           R"(,"entries":[)" + entries + "]}";
}

class CloudLobbyTest : public OnlineFixture {
protected:
    void SetUp() override {
        // The base fixture comes first, since the replies below are set on what it prepares. These
        // are defaults: a test replaces one by calling Answer again before it opens the panel.
        OnlineFixture::SetUp();
        Answer(kMetrics, 200,
               R"([{"key":"level","label":"Nível","unit":"nv"},{"key":"kills","label":"Abates"}])");
        Answer(kLevelPage, 200, Page(45, Entries(1, 20, "P-7")));
        Answer(kLevelMe, 200, R"({"unit":"pts","position":7,"value":1234567})");
    }

    // Attaches the panel's component to the lobby object and gives it frames to bind. The check is
    // an EXPECT because an ASSERT cannot be used in a function that returns a value.
    VelmoCloudLobbyUI& Attach() {
        VelmoCloudLobbyUI::AttachTo(*lobbyObject);
        ui = lobbyObject->GetComponent<VelmoCloudLobbyUI>();
        EXPECT_NE(ui, nullptr);
        Pump(2);
        return *ui;
    }
    void OpenPanel() {
        Attach();
        Click(Named<Engine::Button>("cloud-rankings-button"));
        Pump(2);
        // A failed ASSERT leaves this helper but not the test that called it, so a test that
        // cannot go on without the panel has to check the pointer again.
        ASSERT_NE(ui->Popup(), nullptr);
    }
    std::string Message() {
        // The status line is the panel's second child, under the header row.
        return static_cast<Engine::Label&>(ui->Popup()->ChildAt(1)).Text();
    }
    // The panel's children are the header row, the status line and the body; the body holds the
    // categories first and the content second. The casts are not checked at run time, so a change
    // to that structure must be followed here and in Content and Message.
    Engine::ScrollView& Categories() {
        return static_cast<Engine::ScrollView&>(ui->Popup()->ChildAt(2).ChildAt(0));
    }
    Engine::ScrollView& Content() {
        return static_cast<Engine::ScrollView&>(ui->Popup()->ChildAt(2).ChildAt(1));
    }
    Engine::Button& PanelButton(const std::string& text) {
        Engine::Button* button = ButtonIn(*ui->Popup(), text);
        EXPECT_NE(button, nullptr) << text;
        return *button;
    }
    // Gathers the ranking rows by element name, in the order they stand on the page. The pointers
    // refer to the rows shown now, so call it again after anything that draws the content anew.
    std::vector<Engine::Element*> Rows() {
        std::vector<Engine::Element*> rows;
        Content().ForEach([&](Engine::Element& e) {
            if (e.Name() == "cloud-rank-row") rows.push_back(&e);
        });
        return rows;
    }

    // Set by Attach and null until then; the helpers that go through the panel also need it to be
    // open.
    VelmoCloudLobbyUI* ui = nullptr;
};

TEST_F(CloudLobbyTest, TheHeaderButtonOpensThePanelAndNoActionBarIsBuilt) {
    Attach();
    EXPECT_EQ(ui->ActionBar(), nullptr);
    EXPECT_EQ(TextOf("cloud-account-name"), server.username);
    Click(Named<Engine::Button>("cloud-rankings-button"));
    Pump(2);
    ASSERT_NE(ui->Popup(), nullptr);
    EXPECT_EQ(ui->Popup()->Name(), "velmo012-cloud-panel");
    // Opening the panel asks for the categories once, not once for attaching and again for the
    // click.
    EXPECT_EQ(Count(kMetrics), 1);
}

TEST_F(CloudLobbyTest, WithoutTheRankingsButtonItsOwnActionBarTakesItsPlace) {
    Engine::Element& button = Named("cloud-rankings-button");
    // The button has to be gone before Attach, because binding decides between the lobby's own
    // button and a separate action bar.
    button.Parent()->Remove(button);
    Frames(1);
    Attach();
    ASSERT_NE(ui->ActionBar(), nullptr);
    EXPECT_EQ(ui->ActionBar()->Name(), "velmo012-cloud-menu");
    EXPECT_EQ(TextsIn(*ui->ActionBar()), (std::vector<std::string>{"PLACARES / PERFIL", "NUVEM OK"}));
    Click(*ButtonIn(*ui->ActionBar(), "PLACARES / PERFIL"));
    Pump(2);
    EXPECT_NE(ui->Popup(), nullptr);
}

TEST(CloudSyncLabel, ConflictThenPendingThenWarningThenOk) {
    // Conflict outranks pending, and pending outranks a warning. The warned flag is separate from
    // the text: a pending save reads "SALVANDO..." either way, but is marked when an earlier
    // warning is present. A warning of blanks counts as none.
    const struct {
        bool conflict, pending;
        const char* warning;
        const char* text;
        bool warned;
    } cases[] = {
        {true, true, "x", "CONFLITO DE SAVE", true},
        {true, false, "", "CONFLITO DE SAVE", true},
        {false, true, "", "SALVANDO...", false},
        {false, true, "falhou", "SALVANDO...", true},
        {false, false, "falhou", "NUVEM PENDENTE", true},
        {false, false, "  ", "NUVEM OK", false},
        {false, false, "", "NUVEM OK", false},
    };
    for (const auto& c : cases) {
        const auto label = VelmoCloudLobbyUI::SyncLabelFor(c.conflict, c.pending, c.warning);
        EXPECT_EQ(label.text, c.text) << c.conflict << c.pending << c.warning;
        EXPECT_EQ(label.warning, c.warned) << c.conflict << c.pending << c.warning;
    }
}

TEST_F(CloudLobbyTest, TheHeaderSyncLabelFollowsTheSessionEveryOneAndAHalfSeconds) {
    Attach();
    // The label is refreshed on a timer and not at the moment of a change, so each step runs
    // enough frames to pass the next refresh.
    Pump(100);
    EXPECT_EQ(TextOf("cloud-sync-status"), "NUVEM OK");
    // Holding the reply keeps the upload in flight. Answered at once, the save could be finished
    // before the label is read, and "SALVANDO..." would never be seen.
    Hold("PUT /api/save");
    Save::PlayerSaveData save = *server.save;
    save.gold = 55;
    client->QueueSave(save);
    Pump(100);
    EXPECT_EQ(TextOf("cloud-sync-status"), "SALVANDO...");
    EXPECT_FALSE(Named("cloud-sync-status").HasClass("cloud-sync-warning"));
    // The server refuses the upload as a conflict, which stops the sync.
    Velmo::Testing::ExpectLog conflict(Engine::LogLevel::Warning, "Conflito 409");
    Release("PUT /api/save", 409, R"({"message":"version conflict","currentVersion":9})");
    Pump(100);
    ASSERT_TRUE(client->HasConflict());
    EXPECT_EQ(TextOf("cloud-sync-status"), "CONFLITO DE SAVE");
    EXPECT_TRUE(Named("cloud-sync-status").HasClass("cloud-sync-warning"));
}

// Of the five categories sent, two become buttons. A blank key, ".." and a missing key are left
// out: the key becomes part of the ranking's address, where such values would not name a ranking.
TEST_F(CloudLobbyTest, CategoriesGiveButtonsSaveBlankKeysAndTheRememberedRankingIsAskedFor) {
    Answer(
        kMetrics, 200,
        R"([{"key":"level","label":"Nível"},{"key":"  ","label":"Sem chave"},{"key":"..","label":"Ponto"},{"label":"Nada"},{"key":"kills","label":"Abates"}])");
    OpenPanel();
    EXPECT_EQ(TextsIn(Categories()), (std::vector<std::string>{"Nível", "Abates"}));
    EXPECT_EQ(Count(kLevelPage), 1);
    EXPECT_EQ(Count(kLevelMe), 1);
    // The own position came after the page and closes with the page's count.
    EXPECT_EQ(Message(), "SUA POSIÇÃO: #7   •   " + G(1234567) + " pts     |     45 jogadores");

    // An empty list does not clear the chosen ranking. "level" is requested a second time, and
    // with no label to show for it the title falls back to the key in capitals, "LEVEL" instead of
    // "NÍVEL".
    Answer(kMetrics, 200, "[]");
    Click(PanelButton("RANKINGS"));
    Pump(2);
    EXPECT_TRUE(TextsIn(Categories()).empty());
    EXPECT_EQ(Count(kLevelPage), 2);
    EXPECT_EQ(static_cast<Engine::Label&>(ui->Popup()->ChildAt(0).ChildAt(0)).Text(), "LEVEL");
}

TEST_F(CloudLobbyTest, AnEmptyCategoryListIsCountedAsZero) {
    Answer(kMetrics, 200, "[]");
    // Both replies are held so that the loading line can be read before either of them replaces
    // it.
    Hold(kLevelPage);
    Hold(kLevelMe);
    OpenPanel();
    EXPECT_EQ(Message(), "Carregando ranking / posição pessoal...");
    EXPECT_EQ(Count(kLevelPage), 1);
    // The own position fails before the page arrives. That must neither stop the page from being
    // drawn nor hide its text for an empty ranking.
    Release(kLevelMe, 500, "");
    Pump(1);
    Release(kLevelPage, 200, Page(0, ""));
    Pump(1);
    EXPECT_TRUE(Contains(TextsIn(Content()), "Nenhum jogador pontuou nesta categoria."));
}

TEST_F(CloudLobbyTest, RowsMarkTheTopThreeAndThePlayersOwnPlace) {
    OpenPanel();
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 20u);
    // Colours and widths are read from computed styles, which need a layout pass after the rows
    // were added.
    panel.UpdateLayout();
    // The first place carries a crown, the name is put in capitals, and the value is 10000 - 1
    // with the unit from the page's reply.
    EXPECT_EQ(TextsIn(*rows[0]), (std::vector<std::string>{"♛  #1", "JOG1", G(9999) + " pts"}));
    EXPECT_EQ(rows[0]->ChildAt(0).Style().color, VelmoCloudLobbyUI::Gold);
    EXPECT_EQ(rows[1]->ChildAt(0).Style().color, (Engine::Color{0.82f, 0.87f, 0.98f, 1.0f}));
    EXPECT_EQ(rows[2]->Style().borderColor[static_cast<int>(Engine::Side::Left)],
              (Engine::Color{0.87f, 0.58f, 0.38f, 1.0f}));

    // Index 6 is place 7, the entry that was given the player's own id. Its name is marked and
    // gold, and so is its wider left border, while the place and the value stay in the ordinary
    // colour because 7 is outside the top three.
    Engine::Element& own = *rows[6];
    EXPECT_EQ(TextsIn(own), (std::vector<std::string>{"#7", "JOG7  •  VOCÊ", G(9993) + " pts"}));
    EXPECT_EQ(own.Style().backgroundColor, (Engine::Color{0.15f, 0.1f, 0.21f, 1.0f}));
    EXPECT_EQ(own.Style().borderWidth[static_cast<int>(Engine::Side::Left)], 4.0f);
    EXPECT_EQ(own.Style().borderColor[static_cast<int>(Engine::Side::Left)], VelmoCloudLobbyUI::Gold);
    EXPECT_EQ(own.ChildAt(1).Style().color, VelmoCloudLobbyUI::Gold);
    EXPECT_EQ(own.ChildAt(0).Style().color, VelmoCloudLobbyUI::Subtle);
    EXPECT_EQ(own.ChildAt(2).Style().color, VelmoCloudLobbyUI::Subtle);
    // The row after it is the plain case to compare with: a border of 2 instead of 4, and the
    // normal background.
    EXPECT_EQ(rows[7]->Style().borderWidth[static_cast<int>(Engine::Side::Left)], 2.0f);
    EXPECT_EQ(rows[7]->Style().backgroundColor, VelmoCloudLobbyUI::Panel);
}

// Place 0 gets the wide border, background and large type of a top row, but no crown and no medal
// colour. The two entries also cover both ways a name can be lacking: the first has no username
// field, the second has it set to null.
TEST_F(CloudLobbyTest, PlaceZeroIsStyledAsTopInTheSubtleColourAndAMissingNameIsAViajante) {
    Answer(
        kLevelPage, 200,
        Page(
            2,
            R"({"position":0,"playerId":"z","value":5},{"position":12,"playerId":"y","username":null,"value":1})"));
    OpenPanel();
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    panel.UpdateLayout();
    EXPECT_EQ(TextsIn(*rows[0]), (std::vector<std::string>{"#0", "VIAJANTE", "5 pts"}));
    EXPECT_EQ(rows[0]->Style().borderWidth[static_cast<int>(Engine::Side::Left)], 4.0f);
    EXPECT_EQ(rows[0]->Style().backgroundColor, (Engine::Color{0.12f, 0.095f, 0.15f, 1.0f}));
    EXPECT_EQ(rows[0]->ChildAt(0).Style().color, VelmoCloudLobbyUI::Subtle);
    EXPECT_EQ(rows[0]->ChildAt(0).Style().fontSize, 20.0f);
    EXPECT_EQ(TextsIn(*rows[1])[1], "VIAJANTE");
}

TEST_F(CloudLobbyTest, FortyFivePlayersMakeThreePages) {
    // 45 players at 20 a page fill two pages and leave 5 for a third. The first place of a page is
    // page * 20 - 19, so page 2 starts at 21 and page 3 at 41, ending at 45.
    for (int page : {2, 3})
        Answer("GET /api/rankings/level?page=" + std::to_string(page) + "&pageSize=20", 200,
               Page(45, Entries(page * 20 - 19, page == 3 ? 5 : 20)));
    // Without an own position the page's line stays.
    Answer(kLevelMe, 500, "");
    OpenPanel();
    EXPECT_FALSE(PanelButton("< ANTERIOR").IsEnabled());
    EXPECT_TRUE(PanelButton("PRÓXIMA >").IsEnabled());
    Click(PanelButton("PRÓXIMA >"));
    Pump(2);
    // The number follows the request, as the reply's own page field still says 1.
    EXPECT_EQ(ui->Page(), 2);
    EXPECT_TRUE(PanelButton("< ANTERIOR").IsEnabled());
    Click(PanelButton("PRÓXIMA >"));
    Pump(2);
    EXPECT_EQ(ui->Page(), 3);
    EXPECT_EQ(Rows().size(), 5u);
    EXPECT_FALSE(PanelButton("PRÓXIMA >").IsEnabled());
    EXPECT_EQ(Message(), "Página 3 • 45 jogadores classificados.");
    Click(PanelButton("< ANTERIOR"));
    Pump(2);
    EXPECT_EQ(ui->Page(), 2);
    // Page 2 was visited going forward and again going back. Two requests show that a page is
    // fetched anew and not kept.
    EXPECT_EQ(Count("GET /api/rankings/level?page=2&pageSize=20"), 2);
}

TEST_F(CloudLobbyTest, TheOwnPositionLineCountsThePagesPlayers) {
    // Held so that the page is certain to land first. The line can then end with the page's total,
    // 45, which the position's reply does not contain.
    Hold(kLevelMe);
    OpenPanel();
    Release(kLevelMe, 200, R"({"unit":"pts","position":7,"value":1234567})");
    Pump(1);
    EXPECT_EQ(Message(), "SUA POSIÇÃO: #7   •   " + G(1234567) + " pts     |     45 jogadores");

    Answer(kLevelMe, 200, R"({"unit":"pts","position":0,"value":3})");
    Hold(kLevelMe);
    Click(*ButtonIn(Categories(), "Nível"));
    Pump(2);
    // The released reply puts the player at -2. A place like that is worded as unranked instead of
    // printed, while the value, 3, is still shown.
    Release(kLevelMe, 200, R"({"unit":"pts","position":-2,"value":3})");
    Pump(1);
    EXPECT_EQ(Message(), "SUA POSIÇÃO: NÃO CLASSIFICADO   •   3 pts     |     45 jogadores");
}

TEST_F(CloudLobbyTest, ADoubleClickOnACategoryShowsItsPageOnce) {
    OpenPanel();
    // One hold for each of the two clicks, so that neither page request is answered before the
    // test chooses the order.
    Hold(kLevelPage);
    Hold(kLevelPage);
    Click(*ButtonIn(Categories(), "Nível"));
    Click(*ButtonIn(Categories(), "Nível"));
    Pump(1);
    // The map has one entry per route, so it gives the id of the later request and the earlier one
    // has to be worked out.
    ASSERT_EQ(waiting.count(kLevelPage), 1u);
    // Both requests wait; the first one's reply comes last and must not land.
    const Engine::RequestId second = waiting.at(kLevelPage);
    // Each click sends two requests, the page and then the own position, so the page requests lie
    // two ids apart. If the first click used 10 and 11, the second used 12 and 13, and 12 - 2 =
    // 10. Another request added to a category click would break this sum.
    const Engine::RequestId first = second - 2;
    http.Reply(second, Cloud::Testing::Reply(200, Page(45, Entries(1, 3))));
    http.Reply(first, Cloud::Testing::Reply(200, Page(45, Entries(1, 5))));
    Pump(2);
    // The replies differ in length to tell them apart: 3 rows belong to the second click, 5 to the
    // first, whose late reply must be dropped.
    EXPECT_EQ(Rows().size(), 3u);
}

TEST_F(CloudLobbyTest, AReplyForAnotherCategoryIsDropped) {
    Answer("GET /api/rankings/kills?page=1&pageSize=20", 200, Page(2, Entries(1, 2)));
    OpenPanel();
    // The level page is held while the other category is chosen and drawn, so its reply arrives
    // for a ranking that is no longer selected.
    Hold(kLevelPage);
    Click(*ButtonIn(Categories(), "Nível"));
    Click(*ButtonIn(Categories(), "Abates"));
    Pump(1);
    Release(kLevelPage, 200, Page(45, Entries(1, 20)));
    Pump(1);
    EXPECT_EQ(ui->SelectedMetric(), "kills");
    EXPECT_EQ(Rows().size(), 2u);
    // Rows and title both belong to the later choice, although that reply's own metric field says
    // "level".
    EXPECT_EQ(static_cast<Engine::Label&>(ui->Popup()->ChildAt(0).ChildAt(0)).Text(), "ABATES");
}

// The scan works on the text and does not parse JSON, so keys are found at any depth and even in
// text that is not valid JSON. A key may have lower-case letters and hyphens; a capital, a digit
// or an underscore rules it out.
TEST(CloudStatistics, OnlyLowerCaseKeysWithIntegersAreTaken) {
    using Cloud::StatisticPair;
    // Values are kept as text and cut at the first character that is not a digit, so 1.75 gives
    // "1". A minus has to touch its number: "- 2" and a lone "-" give nothing, and neither does a
    // number in quotes. Spaces around the colon are accepted.
    const struct {
        const char* text;
        std::vector<StatisticPair> pairs;
    } cases[] = {
        {R"({"kills": 12, "Gold": 3, "run2": 4, "best_run": 5})", {{"kills", "12"}}},
        {R"({"damage-dealt":1.75,"loss":-3})", {{"damage-dealt", "1"}, {"loss", "-3"}}},
        {R"({"outer":{"inner" :  7},"list":[1,2],"name":"ana"})", {{"inner", "7"}}},
        {R"({"a":"1","b":- 2,"c":-})", {}},
        {"", {}},
        {R"("x":1"y":2)", {{"x", "1"}, {"y", "2"}}},
    };
    for (const auto& c : cases) EXPECT_EQ(Cloud::ScanStatistics(c.text), c.pairs) << c.text;
}

TEST_F(CloudLobbyTest, TheProfileListsTheAccountAndTheStatisticsByCategoryName) {
    // The last login is not a date and contains a tag. It has to appear exactly as sent, neither
    // parsed nor read as markup.
    Answer("GET /api/auth/me", 200,
           R"({"id":"p-7","createdAt":"2026-01-02T03:04:05Z","lastLoginAt":"ontem <b>"})");
    Answer("GET /api/players/me/stats", 200, R"({"level":12,"deaths":-1,"Gold":5})");
    OpenPanel();
    Click(PanelButton("MEU PERFIL"));
    Pump(2);
    EXPECT_TRUE(ui->ShowingProfile());
    EXPECT_TRUE(TextsIn(Categories()).empty());
    EXPECT_FALSE(PanelButton("< ANTERIOR").IsEnabled());
    EXPECT_FALSE(PanelButton("PRÓXIMA >").IsEnabled());
    // "level" is shown under its category label, while "deaths" has no category and keeps its key.
    // "Gold" is dropped by the scan for its capital, which is why the message below counts two
    // statistics and not three.
    EXPECT_EQ(TextsIn(Content()),
              (std::vector<std::string>{"USUÁRIO: " + server.username, "ID: p-7", "SAVE CLOUD VERSÃO: 3",
                                        "Conta criada em: 2026-01-02T03:04:05Z", "Último login: ontem <b>",
                                        "Nível: 12", "deaths: -1"}));
    EXPECT_EQ(Message(), "Perfil atualizado • 2 estatísticas consultadas.");

    // Back to the rankings: the categories are asked for again.
    Click(PanelButton("RANKINGS"));
    Pump(2);
    EXPECT_FALSE(ui->ShowingProfile());
    EXPECT_EQ(Count(kMetrics), 2);
    EXPECT_EQ(TextsIn(Categories()), (std::vector<std::string>{"Nível", "Abates"}));
}

TEST_F(CloudLobbyTest, ADoubleClickOnTheProfileShowsItsLinesOnce) {
    Answer("GET /api/auth/me", 200, R"({"createdAt":"a","lastLoginAt":"b"})");
    Answer("GET /api/players/me/stats", 200, R"({"level":1})");
    OpenPanel();
    // The account reply is held across both clicks, so two loads of the profile overlap.
    Hold("GET /api/auth/me");
    Click(PanelButton("MEU PERFIL"));
    Click(PanelButton("MEU PERFIL"));
    Pump(1);
    Release("GET /api/auth/me", 200, R"({"createdAt":"a","lastLoginAt":"b"})");
    Pump(2);
    const auto texts = TextsIn(Content());
    // Counts the lines instead of merely finding them, because a second copy from the other click
    // would pass a simple search.
    EXPECT_EQ(CountOf(texts, "Conta criada em: a"), 1);
    EXPECT_EQ(CountOf(texts, "Nível: 1"), 1);
}

TEST_F(CloudLobbyTest, TheAccountSwitchNeedsTwoClicksAndClosingForgetsTheFirst) {
    OpenPanel();
    Click(PanelButton("TROCAR CONTA"));
    EXPECT_EQ(Message(),
              "Clique TROCAR CONTA novamente para confirmar. Saves pendentes ficam isolados por usuário.");
    // Closing has to cancel the confirmation. Otherwise a first click made long ago would let a
    // single click switch the account after reopening.
    Click(PanelButton("FECHAR"));
    EXPECT_EQ(ui->Popup(), nullptr);
    Click(Named<Engine::Button>("cloud-rankings-button"));
    Pump(2);
    Click(PanelButton("TROCAR CONTA"));
    EXPECT_EQ(Message(),
              "Clique TROCAR CONTA novamente para confirmar. Saves pendentes ficam isolados por usuário.");
    // The session surviving this click proves that the one made before closing no longer counts.
    // The next click is the second in a row and ends it.
    EXPECT_TRUE(client->IsSessionReady());
    Click(PanelButton("TROCAR CONTA"));
    Pump(1);
    EXPECT_FALSE(client->IsSessionReady());
    EXPECT_EQ(ui->Popup(), nullptr);
}

TEST_F(CloudLobbyTest, BadRepliesShowTheirMessageOrNothingAndNeverCrash) {
    const std::string huge(2 * 1024 * 1024, 'a');
    // Each case spoils one of the three routes while the others keep good replies, so a wrong
    // message can be traced to a single reply. The cases cover empty bodies, null, wrong types,
    // very long text and error codes.
    const struct {
        const char* route;
        std::string body;
        long status;
    } cases[] = {
        {kMetrics, "", 200},
        {kMetrics, "null", 200},
        {kMetrics, "{}", 200},
        {kMetrics, R"([{"key":5}])", 200},
        {kMetrics, "\"" + huge + "\"", 200},
        {kMetrics, "", 503},
        {kLevelPage, "", 200},
        {kLevelPage, "null", 200},
        {kLevelPage, R"({"entries":"x"})", 200},
        {kLevelPage, R"({"total":"muitos"})", 200},
        {kLevelPage, R"({"entries":[null,{"username":"<i>x</i>"}]})", 200},
        {kLevelPage, "[" + huge + "]", 200},
        {kLevelPage, "{}", 500},
        {kLevelMe, "", 200},
        {kLevelMe, "null", 200},
        {kLevelMe, R"({"position":"um"})", 200},
        {kLevelMe, "x", 404},
    };
    for (const auto& c : cases) {
        Answer(c.route, c.status, c.body);
        OpenPanel();
        // Asserted here as well, since a failure inside OpenPanel would not stop this loop. The
        // body is cut to 40 characters because some cases are two megabytes long.
        ASSERT_NE(ui->Popup(), nullptr) << c.route << " " << c.body.substr(0, 40);
        const std::string message = Message();
        // "null" is the one 200 body left out of this check; the other bodies sent for the
        // categories must be reported as invalid.
        if (std::string(c.route) == kMetrics && c.status == 200 && c.body != "null") {
            EXPECT_TRUE(message.starts_with("Categorias inválidas: "))
                << c.body.substr(0, 40) << " " << message.substr(0, 80);
        }
        if (std::string(c.route) == kMetrics && c.status != 200) {
            EXPECT_TRUE(message.starts_with("Erro nas categorias: 503")) << message;
        }
        Click(PanelButton("FECHAR"));
        // Puts all three good replies back, so that the next case starts with its own route as the
        // only spoiled one.
        Answer(kMetrics, 200, R"([{"key":"level","label":"Nível"}])");
        Answer(kLevelPage, 200, Page(45, Entries(1, 20)));
        Answer(kLevelMe, 200, R"({"unit":"pts","position":7,"value":1})");
    }
    // The good replies are shown again as soon as they come back.
    OpenPanel();
    // After the whole series of bad replies, the same component still has to draw a full page.
    EXPECT_EQ(Rows().size(), 20u);
}

TEST_F(CloudLobbyTest, HidingTheLobbyClosesThePanelAndShowingItBindsAgain) {
    OpenPanel();
    lobbyObject->SetActive(false);
    Pump(1);
    EXPECT_EQ(ui->Popup(), nullptr);
    lobbyObject->SetActive(true);
    // The lobby needs some frames after being shown again before its button is bound. The button
    // is then looked up by name, as the one found earlier may have been replaced.
    Pump(40);
    Click(Named<Engine::Button>("cloud-rankings-button"));
    Pump(2);
    EXPECT_NE(ui->Popup(), nullptr);
}

}  // namespace
}  // namespace Velmo::UI::Testing
