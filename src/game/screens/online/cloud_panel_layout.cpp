// The cloud panel's element tree and the two factories it is made of.

#include <utility>

#include "engine/scene/weak_handle.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_element.h"
#include "game/screens/online/velmo_cloud_lobby_ui.h"
#include "game/screens/screen_document.h"

namespace Velmo::Cloud {

using Engine::Element;

namespace {

constexpr Engine::Color kVeil{0.012f, 0.018f, 0.041f, 0.99f};
constexpr float kPaddingBottom = 28.0f;
// The footer's top margin, a button's minimum height and a button's bottom margin, 49 in all.
// These repeat the numbers in BuildPanel and MakeButton and must change along with them.
constexpr float kFooterHeight = 10.0f + 34.0f + 5.0f;
// Padding and footer already keep the body 28 + 49 = 77 above the screen's edge, so only the rest
// of the toolbar's reach is added: a toolbar ending 120 up would leave 43.
constexpr float kToolbarClearance =
    Screens::kToolbarBottom + Screens::kToolbarHeight - kPaddingBottom - kFooterHeight;

}  // namespace

std::unique_ptr<Engine::Button> VelmoCloudLobbyUI::MakeButton(std::string text, std::function<void()> action,
                                                              float minWidth) {
    auto button = std::make_unique<Engine::Button>(std::move(text));
    button->MinWidth(minWidth)
        .MinHeight(34)
        .MarginBottom(5)
        .MarginRight(6)
        .Padding(4, 10)
        .AlignText(Engine::TextAlign::Center)
        .AlignTextVertically(Engine::VerticalAlign::Middle)
        .BackgroundColor(Panel)
        .TextColor(Ivory);
    // An empty action leaves the button without a handler, so there is no empty function to call
    // on a click.
    if (action) button->OnClick(std::move(action));
    return button;
}

std::unique_ptr<Engine::Label> VelmoCloudLobbyUI::MakeLabel(std::string text, int fontSize,
                                                            Engine::Color color, bool bold) {
    auto label = std::make_unique<Engine::Label>(std::move(text));
    label->FontSize(static_cast<float>(fontSize))
        .TextColor(color)
        // The server's texts and ours line columns up with runs of blanks: they wrap but keep them.
        .WhiteSpaceMode(Engine::WhiteSpace::PreWrap)
        .MarginBottom(9);
    if (bold) label->Bold();
    return label;
}

// Removes any earlier popup first, so a second call replaces the panel instead of stacking another
// on top. If the root is gone it stops with popup_ empty, which the fetching methods take as a
// closed panel. The element tree owns what is built here; the members hold weak handles only, and
// the button handlers capture this, so the panel object has to outlive its buttons.
void VelmoCloudLobbyUI::BuildPanel() {
    if (auto* old = popup_.Get()) old->RemoveFromHierarchy();
    popup_ = {};
    Element* root = root_.Get();
    if (root == nullptr) return;

    auto& popup = root->Emplace<Element>()
                      .Name("velmo012-cloud-panel")
                      .Absolute()
                      .Top(0)
                      .Bottom(0)
                      .Left(0)
                      .Right(0)
                      .Padding(34, 24, kPaddingBottom, 24)
                      .BackgroundColor(kVeil);
    popup_ = popup.Handle();

    auto& header = popup.Emplace<Element>().Row().AlignItems(Engine::Align::Center);
    title_ = Engine::MakeWeak(header.Add(MakeLabel("PLACARES — VELMO 0.2.0", 22, Gold, true)).FlexGrow(1));
    header.Add(MakeButton(
        "RANKINGS",
        [this] {
            showingProfile_ = false;
            FetchMetrics();
        },
        110));
    header.Add(MakeButton(
        "MEU PERFIL", [this] { OpenProfile(); }, 110));
    header.Add(MakeButton(
        "FECHAR", [this] { Close(); }, 80));

    message_ = Engine::MakeWeak(popup.Add(MakeLabel("Carregando...", 11, Subtle, false)));

    // The body stops above the shell's toolbar, which stands in the screen's bottom right corner.
    auto& body = popup.Emplace<Element>().Row().FlexGrow(1).MinHeight(0).MarginBottom(kToolbarClearance);
    // Both columns scroll inside the body, whose zero minimum height lets it shrink below their
    // content; otherwise a long list would push the footer down.
    auto& list =
        body.Emplace<Engine::ScrollView>().Width(250).MinWidth(180).BackgroundColor(Panel).MarginRight(12);
    list.Content().Padding(8);
    metricList_ = Engine::MakeWeak(list);
    auto& column = body.Emplace<Engine::ScrollView>().FlexGrow(1);
    content_ = Engine::MakeWeak(column);

    auto& footer = popup.Emplace<Element>().Row().MarginTop(10);
    back_ = Engine::MakeWeak(footer.Add(MakeButton(
        "< ANTERIOR", [this] { PreviousPage(); }, 130)));
    forward_ = Engine::MakeWeak(footer.Add(MakeButton(
        "PRÓXIMA >", [this] { NextPage(); }, 130)));
    footer.Add(MakeButton(
        "TROCAR CONTA", [this] { ConfirmLogout(); }, 140));
    // Has to follow the two assignments above, because it reaches the buttons through back_ and
    // forward_.
    UpdatePaging();
}

// Pages count from 1. With 45 players and pages of 20, page 2 covers 40 and leaves the forward
// button on, while page 3 reaches 60 and turns it off. The product is taken in 64 bits to match
// total_.
void VelmoCloudLobbyUI::UpdatePaging() {
    if (auto* back = back_.Get()) back->SetEnabled(page_ > 1);
    if (auto* forward = forward_.Get())
        forward->SetEnabled(static_cast<std::int64_t>(page_) * kPageSize < total_);
}

}  // namespace Velmo::Cloud
