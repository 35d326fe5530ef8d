// The live world panel ("O MUNDO ESTÁ VIVO"): every visible entry of the last snapshot as a card, under
// ten categories, opened from the "MUNDO VIVO" button of the lobby's dock.

#include <array>

#include "engine/core/text.h"
#include "engine/scene/weak_handle.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "game/cloud/velmo_cloud_client.h"
#include "game/screens/online/hub_kit.h"
#include "game/screens/online/velmo_live_client.h"

namespace Velmo::Cloud {

namespace {

using Engine::Element;

// Builds the lobby's dock button and the full-screen panel behind it, and redraws both from
// `snapshot_`. `Open` creates the frame and keeps handles to the parts that change;
// `RenderCategories` and `RenderPage` then fill them, and a click on a tab sets `activePage_` and
// runs both again. Entries pass `Visible` and `ShownOnPage` before `Card` draws them. The element
// tree owns what is built, so the redraw methods look up their handles first and do nothing while
// the panel is closed.
struct Category {
    const char* id;
    const char* text;
};

// Apart from "all" and "story", which `ShownOnPage` treats on their own, an id must be spelled
// exactly like the `kind` of the entries it lists, or its tab stays empty.
constexpr std::array<Category, 10> kCategories{{
    {"all", "INÍCIO"},
    {"banner", "DESTAQUES"},
    {"mission", "MISSÕES"},
    {"story", "HISTÓRIA"},
    {"hero", "HERÓIS"},
    {"item", "ITENS"},
    {"enemy", "INIMIGOS"},
    {"pass", "PASSES"},
    {"event", "EVENTOS"},
    {"bundle", "OFERTAS"},
}};

constexpr Engine::Color kButtonBackground{0.13f, 0.14f, 0.25f, 1.0f};
constexpr Engine::Color kActiveTab{0.28f, 0.19f, 0.36f, 1.0f};
constexpr const char* kEmptyTitle = "A FENDA AGUARDA";
constexpr const char* kEmptyText =
    "Nenhum conteúdo desta categoria foi publicado. O painel poderá adicionar novidades sem uma nova build.";
constexpr float kNarrowRoot = 950.0f;

std::unique_ptr<Engine::Label> Text(std::string text, int fontSize, Engine::Color color, bool bold) {
    auto label = std::make_unique<Engine::Label>(std::move(text));
    label->FontSize(static_cast<float>(fontSize)).TextColor(color).WhiteSpaceMode(Engine::WhiteSpace::Normal);
    if (bold) label->Bold();
    return label;
}

std::unique_ptr<Engine::Button> Btn(std::string text, std::function<void()> action, float width) {
    auto button = std::make_unique<Engine::Button>(std::move(text));
    button->MinHeight(40)
        .TextColor(VelmoLiveClient::Gold)
        .BackgroundColor(kButtonBackground)
        .Bold()
        .MarginRight(7)
        .MarginBottom(7)
        .PaddingLeft(11)
        .PaddingRight(11)
        .BorderBottomWidth(1)
        .BorderBottomColor(VelmoLiveClient::Edge);
    // A width of zero or less leaves the button to size itself; the category tabs pass 0 for this.
    if (width > 0.0f) button->Width(width);
    button->Clicked(std::move(action));
    return button;
}

std::unique_ptr<Element> Row() {
    auto row = std::make_unique<Element>();
    row->Row().Wrap(Engine::FlexWrap::Wrap);
    return row;
}

}  // namespace

void VelmoLiveClient::BuildSpotlight() {
    Element* root = root_.Get();
    // Does nothing while a button is alive, so repeated calls do not add a second one to the dock.
    if (root == nullptr || liveButton_.Get() != nullptr) return;
    Element* dock = root->QClass<Element>("bottom-dock");
    // Without a dock nothing is remembered, and the next `UpdateSpotlight` tries again.
    if (dock == nullptr) return;
    auto& button = dock->Add(std::make_unique<Engine::Button>("MUNDO VIVO"))
                       .Name("velmo-liveops-universal-entry")
                       .Class("dock-button")
                       .Class("live-dock")
                       .Hide();
    button.Clicked([this] { Open(); });
    // The dock owns the button. When the dock's tree is thrown away this handle goes empty, which
    // is the sign to build a new one.
    liveButton_ = Engine::MakeWeak(button);
}

void VelmoLiveClient::UpdateSpotlight() {
    if (liveButton_.Get() == nullptr) BuildSpotlight();
    Engine::Button* button = liveButton_.Get();
    if (button == nullptr) return;
    bool any = false;
    if (snapshot_ && snapshot_->entries) {
        // One visible entry of whatever kind is enough, so the search stops at the first. A
        // maintenance notice alone does not bring up the button.
        for (const std::optional<LiveEntry>& entry : *snapshot_->entries) {
            if (entry && Visible(&*entry)) {
                any = true;
                break;
            }
        }
    }
    button->Displayed(any);
}

void VelmoLiveClient::Open() {
    Element* root = root_.Get();
    if (root == nullptr || !VelmoCloudClient::SessionReady()) return;
    // Removes a panel that is already open, so opening twice does not stack two of them.
    Close();
    auto& modal = root->Emplace<Element>()
                      .Name("velmo-liveops-world-view")
                      .Absolute()
                      .Top(0)
                      .Left(0)
                      .Right(0)
                      .Bottom(0)
                      .BackgroundColor(Base)
                      .Padding(19, 18, 15, 18);
    modal_ = modal.Handle();

    auto& header =
        modal.Add(Row()).JustifyContent(Engine::Justify::SpaceBetween).AlignItems(Engine::Align::Center);
    auto& titles = header.Emplace<Element>().FlexGrow(1);
    titles.Add(Text("VELMO  /  ORVANDEL", 11, Purple, true));
    titles.Add(Text("O MUNDO ESTÁ VIVO", 28, Gold, true));
    auto& actions = header.Add(Row());
    actions.Add(Btn(
        "↻ ATUALIZAR",
        [this] {
            nextPoll_ = 0.0;
            Refresh();
        },
        115));
    actions.Add(Btn(
        "× FECHAR", [this] { Close(); }, 95));

    versionLabel_ = Engine::MakeWeak(modal.Add(Text("Catálogo remoto", 11, Dim, false)));
    categories_ = modal.Add(Row()).MarginTop(16).MarginBottom(6).Handle();
    auto& scroll = modal.Add(std::make_unique<Engine::ScrollView>(Engine::ScrollMode::Vertical)).FlexGrow(1);
    sectionTitle_ = Engine::MakeWeak(scroll.Add(Text("DESCUBRA SEU PRÓXIMO DESAFIO", 20, Pale, true)));
    tileGrid_ = scroll.Add(Row()).AlignItems(Engine::Align::FlexStart).PaddingTop(10).Handle();

    // Each opening starts on the first tab. This must be set before the two calls below, which
    // both read it.
    activePage_ = "all";
    RenderCategories();
    RenderPage();
}

// May be called with no panel open. Resetting the handles makes the redraw methods return early
// until the next `Open`.
void VelmoLiveClient::Close() {
    if (Element* modal = modal_.Get()) modal->RemoveFromHierarchy();
    modal_ = {};
    categories_ = {};
    tileGrid_ = {};
    versionLabel_ = {};
    sectionTitle_ = {};
}

void VelmoLiveClient::RenderCategories() {
    Element* bar = categories_.Get();
    if (bar == nullptr) return;
    // The whole bar is rebuilt on each change of tab, as the highlight is set only when a button
    // is made.
    bar->Clear();
    for (const Category& category : kCategories) {
        const std::string id = category.id;
        auto& button = bar->Add(Btn(
                                    category.text,
                                    [this, id] {
                                        // The page is stored before the redraws, because
                                        // `RenderCategories` clears the bar and with it the button
                                        // whose handler holds `id`.
                                        activePage_ = id;
                                        RenderCategories();
                                        RenderPage();
                                    },
                                    0))
                           .MinHeight(32)
                           .FontSize(11);
        if (id == activePage_) button.BackgroundColor(kActiveTab).BorderBottomColor(Gold);
    }
}

// Reads the document of a mission without checking it, so callers must have passed the entry
// through `Visible` first. A mission with category "story" shows under "all", "mission" and
// "story"; other missions show only under the first two.
bool VelmoLiveClient::ShownOnPage(const LiveEntry& entry) const {
    if (activePage_ == "all") return true;
    if (activePage_ == "story")
        return entry.kind == "story" || (entry.kind == "mission" && entry.document->category == "story");
    return entry.kind == activePage_;
}

void VelmoLiveClient::RenderPage() {
    Element* grid = tileGrid_.Get();
    if (grid == nullptr) return;
    grid->Clear();
    if (Engine::Label* version = versionLabel_.Get()) {
        // With a snapshot but an empty `lastVersion_` the label reads "CATÁLOGO #—"; only a
        // missing snapshot gives the waiting text.
        version->Text(snapshot_ ? "CATÁLOGO #" + (lastVersion_.empty() ? std::string("—") : lastVersion_) +
                                      " · ATUALIZAÇÕES AUTOMÁTICAS"
                                : std::string("AGUARDANDO CONEXÃO"));
    }
    // Returns before the section title is touched, so the title keeps the text it had.
    if (!snapshot_) {
        grid->Add(Text("Não foi possível obter o catálogo. Toque em ATUALIZAR.", 17, Dim, false));
        return;
    }
    // Notices come before the entries and are not filtered by tab, so they appear on every page. A
    // running maintenance takes precedence over a planned one.
    if (snapshot_->maintenance) {
        const Maintenance& maintenance = *snapshot_->maintenance;
        if (maintenance.active) {
            Card("MANUTENÇÃO EM ANDAMENTO", maintenance.message.value_or(""), "server", nullptr);
        } else if (!maintenance.startsAt.empty()) {
            // The planned notice borrows the banner's current text, so the two say the same; the
            // fixed sentence is used only when there is no banner.
            const Engine::Label* banner = bannerLabel_.Get();
            Card("MANUTENÇÃO PROGRAMADA", banner != nullptr ? banner->Text() : "Servidor será atualizado.",
                 "server", nullptr);
        }
    }
    // Counts entries only. A page that holds just a maintenance notice still gets the empty card
    // after it.
    bool any = false;
    if (snapshot_->entries) {
        for (const std::optional<LiveEntry>& entry : *snapshot_->entries) {
            // The order matters: the empty place is ruled out first, then `Visible` guarantees the
            // document that `ShownOnPage` and the line below read.
            if (!entry || !Visible(&*entry) || !ShownOnPage(*entry)) continue;
            Card(entry->document->title, entry->document->description, entry->kind, &*entry);
            any = true;
        }
    }
    if (!any) Card(kEmptyTitle, kEmptyText, "info", nullptr);
    if (Engine::Label* title = sectionTitle_.Get()) {
        // The heading uses the id, not the text on the tab: the page "hero" is headed "HERO ·
        // CONTEÚDOS PUBLICADOS" although its tab says "HERÓIS".
        title->Text(activePage_ == "all" ? std::string("CONTEÚDOS DO MUNDO")
                                         : Engine::ToUpperInvariant(activePage_) + " · CONTEÚDOS PUBLICADOS");
    }
}

// `entry` is null for notices, which then get only the heading, title and description. It points
// into the snapshot and is not kept after the call.
void VelmoLiveClient::Card(const std::string& title, const std::string& description,
                           const std::string& category, const LiveEntry* entry) {
    Element* grid = tileGrid_.Get();
    if (grid == nullptr) return;
    const Element* root = root_.Get();
    // Measured when the card is made: a root 949 wide gives 240 and one 950 wide gives 300. Cards
    // already drawn keep their width until the page is redrawn.
    const bool narrow = root != nullptr && root->LayoutBox().width < kNarrowRoot;
    auto& card = grid->Emplace<Element>()
                     .Width(narrow ? 240.0f : 300.0f)
                     .MinHeight(150)
                     .BackgroundColor(Panel)
                     .MarginRight(12)
                     .MarginBottom(12)
                     .Padding(15, 16, 13, 16)
                     .BorderLeftWidth(2)
                     .BorderLeftColor(Gold)
                     .BorderBottomWidth(1)
                     .BorderBottomColor(Edge);
    card.Add(Text(Engine::ToUpperInvariant(category) + "  /  ORVANDEL", 10, Purple, true));
    const LiveDocument* document = entry != nullptr && entry->document ? &*entry->document : nullptr;
    if (document != nullptr) {
        // The sprite wins when both paths are set, and the other image is then not tried.
        const std::string& path = document->spriteUrl.empty() ? document->imageUrl : document->spriteUrl;
        if (!path.empty()) {
            auto& image = card.Add(std::make_unique<Engine::Image>()).Height(116);
            image.Fit(Engine::ImageFit::Contain);
            // Called once the image is in the tree, as a held picture is set immediately and a
            // later one needs the image alive. If the path is refused, the blank space stays.
            LoadArt(path, image);
        }
    }
    card.Add(Text(title, 19, Gold, true));
    card.Add(Text(description, 12, Pale, false)).MarginTop(5);
    // Below this point `entry` is known to be set, since `document` is only taken from a non-null
    // entry.
    if (document == nullptr) return;
    if (entry->kind == "mission") {
        card.Add(
            Text("OBJETIVO · " + document->metric + "  " + std::to_string(document->target), 11, Dim, true));
    } else if (entry->kind == "bundle") {
        card.Add(Text("PREÇO · US$ " + HubKit::Price(document->usdCents), 12, Gold, true));
    }
    if (!document->rewards.empty()) {
        // This is the number of reward records, not their quantities: a single reward of 500 coins
        // reads "1 tipo(s)".
        card.Add(
            Text("RECOMPENSAS · " + std::to_string(document->rewards.size()) + " tipo(s)", 11, Dim, false));
    }
}

}  // namespace Velmo::Cloud
