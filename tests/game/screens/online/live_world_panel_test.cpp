// The live world panel: its dock button, the categories and what each shows, the cards' lines, the
// maintenance card, and the panel before any snapshot.

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "live_client_fixture.h"

namespace Velmo::Cloud::Testing {
namespace {

// The tests publish a snapshot, open the panel by its dock button or directly, and read the result
// back from the element tree. Nothing is asked of the panel's internals: buttons are found by
// their text, and cards by the style of the grid that holds them. This name finds the view's root
// element, and a lookup that returns null is how a test sees that the panel is closed. Helpers
// that walk the view therefore need the panel open first.
constexpr const char* kView = "velmo-liveops-world-view";

class LiveWorldPanelTest : public LiveClientFixture {
protected:
    // Looked up afresh on each call, since closing the panel takes the element out of the tree.
    Engine::Element* View() { return panel.Root().Q<Engine::Element>(kView); }
    // The button of the panel with that text.
    Engine::Button* PanelButton(std::string_view text) {
        Engine::Button* found = nullptr;
        View()->ForEach([&](Engine::Element& e) {
            auto* button = dynamic_cast<Engine::Button*>(&e);
            // The walk goes on after a match, so the null check is what keeps the first button and
            // not the last.
            if (found == nullptr && button != nullptr && button->Text() == text) found = button;
        });
        return found;
    }
    void Tab(std::string_view text) {
        Engine::Button* button = PanelButton(text);
        // A failed ASSERT leaves only this helper, not the calling test; it keeps the null button
        // from being clicked.
        ASSERT_NE(button, nullptr) << text;
        Click(*button);
    }
    // Each card's texts, in order.
    std::vector<std::vector<std::string>> Cards() {
        std::vector<std::vector<std::string>> cards;
        panel.UpdateLayout();
        Engine::Element* grid = nullptr;
        View()->ForEach([&](Engine::Element& e) {
            // The grid has no name to ask for, so it is known by its shape: it wraps and its first
            // child has a minimum height of 150. The child count is tested before ChildAt(0). A
            // change to the cards' minimum height must be made here too, or no grid is found.
            if (grid == nullptr && e.Style().flexWrap == Engine::FlexWrap::Wrap && e.ChildCount() > 0 &&
                e.ChildAt(0).Style().minHeight.value == 150.0f)
                grid = &e;
        });
        // No grid gives an empty list and not a failure, so a test that indexes the result should
        // first assert what it holds.
        if (grid == nullptr) return cards;
        for (const auto& card : grid->Children()) {
            std::vector<std::string> texts;
            card->ForEach([&](Engine::Element& e) {
                // Only labels count here, while Texts below takes every text element.
                if (auto* text = dynamic_cast<Engine::Label*>(&e)) texts.push_back(text->Text());
            });
            cards.push_back(texts);
        }
        return cards;
    }
    std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        // Text 0 is the line with the kind and text 1 the title. A card with fewer texts gives an
        // empty title, so positions still match those in Cards.
        for (const auto& card : Cards()) titles.push_back(card.size() > 1 ? card[1] : "");
        return titles;
    }
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        View()->ForEach([&](Engine::Element& e) {
            if (auto* text = dynamic_cast<Engine::TextElement*>(&e)) texts.push_back(text->Text());
        });
        return texts;
    }
    // The whole text must match; a part of it is not enough.
    bool Says(std::string_view text) {
        const auto texts = Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    void OpenPanel() {
        ASSERT_NE(DockButton(), nullptr);
        Click(*DockButton());
        ASSERT_NE(View(), nullptr);
    }
};

std::string Titled(const std::string& kind, const std::string& slug, const std::string& extra = "") {
    // `extra` must bring its own leading comma, as it lands straight after the description: slug
    // m2 gives "title":"T m2","description":"D m2" and then ,"metric":"runs_finished","target":3.
    return Entry(kind, slug, R"("title":"T )" + slug + R"(","description":"D )" + slug + "\"" + extra);
}

TEST_F(LiveWorldPanelTest, EachCategoryShowsItsKindsAndTheStoryTakesStoryMissionsToo) {
    Serve(Snapshot(
        "42", {Titled("mission", "m1", R"(,"category":"story","metric":"enemies_defeated","target":10)"),
               Titled("mission", "m2", R"(,"metric":"runs_finished","target":3)"), Titled("story", "s1"),
               Titled("bundle", "b1", R"(,"usdCents":499)"),
               Titled("relic", "r1", R"(,"rewards":[{"type":"gold","id":"","quantity":5},{"type":"gems"}])"),
               Titled("hero", "h1"), Titled("event", "late", R"(,"startsAt":"2026-03-11T00:00:00Z")")}));
    Live();
    ASSERT_TRUE(IsShown(DockButton()));
    EXPECT_TRUE(DockButton()->HasClass("dock-button"));
    EXPECT_TRUE(DockButton()->HasClass("live-dock"));
    OpenPanel();
    EXPECT_TRUE(Says("O MUNDO ESTÁ VIVO"));
    EXPECT_TRUE(Says("CATÁLOGO #42 · ATUALIZAÇÕES AUTOMÁTICAS"));
    EXPECT_TRUE(Says("CONTEÚDOS DO MUNDO"));
    for (const char* tab : {"INÍCIO", "DESTAQUES", "MISSÕES", "HISTÓRIA", "HERÓIS", "ITENS", "INIMIGOS",
                            "PASSES", "EVENTOS", "OFERTAS"})
        EXPECT_NE(PanelButton(tab), nullptr) << tab;
    // Seven entries are published and six are shown, in the order of the snapshot; the event is
    // left out because it has not started.
    EXPECT_EQ(Titles(), (std::vector<std::string>{"T m1", "T m2", "T s1", "T b1", "T r1", "T h1"}));

    const auto cards = Cards();
    EXPECT_EQ(cards[0], (std::vector<std::string>{"MISSION  /  ORVANDEL", "T m1", "D m1",
                                                  "OBJETIVO · enemies_defeated  10"}));
    // 499 cents are written as 4.99, on the card's last line.
    EXPECT_EQ(cards[3].back(), "PREÇO · US$ 4.99");
    // The line counts the entries of the reward list, not their quantities: 5 gold and a gems
    // entry without a quantity make 2.
    EXPECT_EQ(cards[4],
              (std::vector<std::string>{"RELIC  /  ORVANDEL", "T r1", "D r1", "RECOMPENSAS · 2 tipo(s)"}));

    // m1 is a mission in the story category, so it stands on two pages. A page with nothing to
    // show holds a single waiting card, as the events page does while the event lies ahead.
    const struct {
        const char* tab;
        std::vector<std::string> titles;
        const char* section;
    } pages[] = {
        {"HISTÓRIA", {"T m1", "T s1"}, "STORY · CONTEÚDOS PUBLICADOS"},
        {"MISSÕES", {"T m1", "T m2"}, "MISSION · CONTEÚDOS PUBLICADOS"},
        {"OFERTAS", {"T b1"}, "BUNDLE · CONTEÚDOS PUBLICADOS"},
        {"EVENTOS", {"A FENDA AGUARDA"}, "EVENT · CONTEÚDOS PUBLICADOS"},
        {"INÍCIO", {"T m1", "T m2", "T s1", "T b1", "T r1", "T h1"}, "CONTEÚDOS DO MUNDO"},
    };
    for (const auto& page : pages) {
        Tab(page.tab);
        EXPECT_EQ(Titles(), page.titles) << page.tab;
        EXPECT_TRUE(Says(page.section)) << page.tab;
        // The chosen tab is told apart by its background colour. The button is looked up again
        // after the click, not kept from before it.
        EXPECT_EQ(PanelButton(page.tab)->Style().backgroundColor, (Engine::Color{0.28f, 0.19f, 0.36f, 1.0f}));
    }

    // The late event shows once its start has passed and the page is drawn again.
    clock.Advance(12 * 3600.0);
    Tab("EVENTOS");
    EXPECT_EQ(Titles(), (std::vector<std::string>{"T late"}));

    Click(*PanelButton("× FECHAR"));
    EXPECT_EQ(View(), nullptr);
    EXPECT_FALSE(live->PanelOpen());
}

TEST_F(LiveWorldPanelTest, MaintenanceComesFirstAndAnEmptyCatalogueWaits) {
    Serve(Snapshot("", {}, R"(,"maintenance":{"active":true,"message":"Voltamos às 14h."})"));
    Live();
    // Maintenance alone does not bring up the dock button, so the panel is opened directly.
    EXPECT_FALSE(IsShown(DockButton())) << "nothing visible to show";
    live->Open();
    Pump(1);
    ASSERT_NE(View(), nullptr);
    // The snapshot's version is empty, and a dash stands in its place.
    EXPECT_TRUE(Says("CATÁLOGO #— · ATUALIZAÇÕES AUTOMÁTICAS"));
    // An ASSERT, because the lines below index the first card.
    ASSERT_EQ(Titles(), (std::vector<std::string>{"MANUTENÇÃO EM ANDAMENTO", "A FENDA AGUARDA"}));
    EXPECT_EQ(Cards()[0][0], "SERVER  /  ORVANDEL");
    EXPECT_EQ(Cards()[0][2], "Voltamos às 14h.");

    // A scheduled one carries the banner's time; "ATUALIZAR" asks at once and the page follows the reply.
    Serve(Snapshot("2", {}, R"(,"maintenance":{"startsAt":"2026-03-10T18:30:00Z"})"));
    const int before = Count(kSnapshotRoute);
    Click(*PanelButton("↻ ATUALIZAR"));
    Pump(2);
    // At least one more and not exactly one, which leaves room for an ordinary poll during the
    // pump.
    EXPECT_GE(Count(kSnapshotRoute), before + 1);
    ASSERT_EQ(Titles(), (std::vector<std::string>{"MANUTENÇÃO PROGRAMADA", "A FENDA AGUARDA"}));
    // Without a message the card shows the start time: 2026-03-10T18:30:00Z becomes 10/03 18:30
    // UTC.
    EXPECT_EQ(Cards()[0][2], "MANUTENÇÃO: 10/03 18:30 UTC");
}

TEST_F(LiveWorldPanelTest, BeforeAnySnapshotThePanelWaitsForTheConnection) {
    // Set before the client goes live, so that the first snapshot request is already left without
    // a reply.
    holdSnapshot = true;
    Live();
    live->Open();
    Pump(1);
    ASSERT_NE(View(), nullptr);
    EXPECT_TRUE(Says("AGUARDANDO CONEXÃO"));
    EXPECT_TRUE(Says("Não foi possível obter o catálogo. Toque em ATUALIZAR."));
    EXPECT_TRUE(Says("DESCUBRA SEU PRÓXIMO DESAFIO"));
}

TEST_F(LiveWorldPanelTest, CardsAreNarrowerOnANarrowScreenAndShowTheirPictures) {
    pictures["/live-media/art.png"] = Bytes(Velmo::Testing::TinyPng());
    Serve(Snapshot("1", {Titled("banner", "b", R"(,"imageUrl":"/live-media/art.png")")}));
    Live();
    // Each pair is a window width and the card width expected there: 1600 gives 300, 500 gives
    // 240.
    for (const auto& [width, cardWidth] : {std::pair{1600.0f, 300.0f}, std::pair{500.0f, 240.0f}}) {
        panel.SetWindowSize(width, 900.0f);
        Pump(2);
        live->Open();
        Pump(2);
        Engine::Image* image = View()->Q<Engine::Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->Style().height.value, 116.0f);
        EXPECT_EQ(image->Source(), live->TextureName(std::string(kApi) + "/live-media/art.png"));
        // Rules out that both sides above were equal only because both were empty.
        EXPECT_FALSE(image->Source().empty());
        EXPECT_EQ(image->Parent()->Style().width.value, cardWidth) << width;
    }
    // Both widths together cost one request.
    EXPECT_EQ(pictureRequests.size(), 1u) << "the card reuses the picture it holds";
}

TEST_F(LiveWorldPanelTest, OnlyHiddenEntriesLeaveTheDockButtonHidden) {
    // Two separate grounds for hiding: a start still ahead, and a minimum client version above the
    // running one.
    Serve(Snapshot("1", {Titled("banner", "later", R"(,"startsAt":"2026-03-11T00:00:00Z")"),
                         Titled("banner", "newer", R"(,"minClient":"99.0")")}));
    Live();
    // The button exists all along and is merely not shown, so null would be a different failure.
    ASSERT_NE(DockButton(), nullptr);
    EXPECT_FALSE(IsShown(DockButton()));
}

}  // namespace
}  // namespace Velmo::Cloud::Testing
