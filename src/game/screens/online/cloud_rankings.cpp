// The cloud panel's rankings: the categories, a page of players, the player's own position and paging.

#include <string>
#include <utility>

#include "engine/core/number_format.h"
#include "engine/core/text.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_element.h"
#include "game/cloud/http_layer.h"
#include "game/cloud/velmo_cloud_client.h"
#include "game/screens/online/reply_reading.h"
#include "game/screens/online/velmo_cloud_lobby_ui.h"

namespace Velmo::Cloud {

namespace {

constexpr Engine::Color kSecond{0.82f, 0.87f, 0.98f, 1.0f};
constexpr Engine::Color kThird{0.87f, 0.58f, 0.38f, 1.0f};
constexpr Engine::Color kOwnBackground{0.15f, 0.1f, 0.21f, 1.0f};
constexpr Engine::Color kTopBackground{0.12f, 0.095f, 0.15f, 1.0f};
constexpr Engine::Color kPlainBorder{0.2f, 0.22f, 0.3f, 1.0f};

// Writes whole numbers with the device's own separators: 1234567 reads 1.234.567 under Brazilian
// settings.
std::string Grouped(std::int64_t value) {
    return Engine::FormatNumber(value, "N0", Engine::NumberCulture::Device());
}

Engine::Color PlaceColour(std::int64_t position) {
    switch (position) {
        case 1:
            return VelmoCloudLobbyUI::Gold;
        case 2:
            return kSecond;
        case 3:
            return kThird;
        default:
            return VelmoCloudLobbyUI::Subtle;
    }
}

}  // namespace

// Categories have a serial of their own, raised with each request, so that only the newest reply
// is accepted. The ranking's views are numbered separately through NewView.
void VelmoCloudLobbyUI::FetchMetrics() {
    if (popup_.Get() == nullptr) return;
    showingProfile_ = false;
    if (auto* title = title_.Get()) title->SetText("PLACARES — 32 CATEGORIAS");
    SetMessage("Consultando categorias...");
    VelmoCloudClient* client = VelmoCloudClient::Instance();
    if (client == nullptr) return;
    client->Get("/api/rankings", Reply(++metricsSerial_, &VelmoCloudLobbyUI::OnMetrics));
}

void VelmoCloudLobbyUI::OnMetrics(std::uint64_t serial, bool ok, const std::string& text) {
    // Opening the profile leaves metricsSerial_ as it is, so the showingProfile_ test is what
    // keeps a late categories reply off the profile page.
    if (popup_.Get() == nullptr || showingProfile_ || serial != metricsSerial_) return;
    if (!ok) {
        SetMessage("Erro nas categorias: " + text);
        return;
    }
    Engine::Result<MetricList> list = Engine::FromJson<MetricList>("{\"values\":" + text + "}");
    if (!list) {
        SetMessage("Categorias inválidas: " + list.Error());
        return;
    }
    // Replaced only after a successful read, so a failed reply leaves the earlier categories in
    // place for the titles here and the labels on the profile.
    metrics_ = std::move(list->values);
    if (auto* categories = metricList_.Get()) {
        categories->Clear();
        for (const Metric& metric : metrics_) {
            // The key becomes part of a route, so a category whose key cannot serve there gets no
            // button.
            if (!UsableRouteId(metric.key)) continue;
            // The handler keeps a copy because the next categories reply replaces metrics_, and a
            // reference into it would dangle.
            const std::string key = metric.key;
            categories->Add(MakeButton(
                metric.label.value_or(""),
                [this, key] {
                    selectedMetric_ = key;
                    // The page number belongs to the category being left, and the new one may have
                    // fewer pages.
                    page_ = 1;
                    FetchRanking();
                },
                210));
        }
    }
    SetMessage(std::to_string(metrics_.size()) + " categorias recebidas.");
    FetchRanking();
}

// Clears the page, starts a new view and sends two requests under one serial: a page of players
// and the player's own position. Category buttons, paging and a fresh categories reply all lead
// here.
void VelmoCloudLobbyUI::FetchRanking() {
    if (popup_.Get() == nullptr || showingProfile_) return;
    // The key itself serves as the title when no known category carries it.
    std::string shown = selectedMetric_;
    for (const Metric& metric : metrics_) {
        if (metric.key == selectedMetric_) {
            shown = metric.label.value_or("");
            break;
        }
    }
    if (auto* title = title_.Get()) title->SetText(Engine::ToUpperInvariant(shown));
    SetMessage("Carregando ranking / posição pessoal...");
    if (auto* content = content_.Get()) content->Clear();
    const std::uint64_t serial = NewView();
    // Until the new page reply arrives, OnPosition prints "--" instead of the previous ranking's
    // number of players.
    totalKnown_ = false;
    VelmoCloudClient* client = VelmoCloudClient::ReadyInstance();
    if (client == nullptr || !UsableRouteId(selectedMetric_)) return;
    // Escaping keeps the key a single path segment, whatever characters it holds.
    const std::string route = "/api/rankings/" + EscapeUriData(selectedMetric_);
    client->Get(route + "?page=" + std::to_string(page_) + "&pageSize=" + std::to_string(kPageSize),
                Reply(serial, &VelmoCloudLobbyUI::OnPage));
    client->Get(route + "/me", Reply(serial, &VelmoCloudLobbyUI::OnPosition));
}

void VelmoCloudLobbyUI::OnPage(std::uint64_t serial, bool ok, const std::string& text) {
    if (!IsView(serial) || showingProfile_) return;
    if (!ok) {
        SetMessage(text);
        return;
    }
    Engine::Result<std::optional<RankingPage>> read = ReadReply<RankingPage>(text);
    if (!read) {
        SetMessage(read.Error());
        return;
    }
    // A reply without a page is passed over, leaving the total and the paging buttons as they
    // were.
    if (!*read) return;
    const RankingPage& page = **read;
    // Stored ahead of the rest because the message, UpdatePaging, NextPage and OnPosition all work
    // from it.
    total_ = page.total;
    totalKnown_ = true;
    if (auto* content = content_.Get()) {
        content->Clear();
        content->Add(MakeLabel("✦ HALL DE CLASSIFICAÇÃO  /  TEMPORADA ATUAL", 14, Gold, true));
        content->Add(
            MakeLabel("POSIÇÃO      VIAJANTE                            PONTUAÇÃO", 11, Subtle, true));
        VelmoCloudClient* client = VelmoCloudClient::Instance();
        const std::string me = client != nullptr ? client->PlayerId() : std::string();
        bool any = false;
        // With the list absent, value_or yields an empty one and the "nobody scored" line follows.
        // The temporary it returns lives until the loop ends.
        for (const RankingEntry& entry : page.entries.value_or(std::vector<RankingEntry>())) {
            // The test for an empty id keeps an entry with a blank playerId from being marked as
            // the player's own when no client is there.
            const bool own = !me.empty() && Engine::EqualsIgnoreCase(entry.playerId, me);
            content->Add(BuildRankCard(entry, page.unit, own));
            any = true;
        }
        if (!any) content->Add(MakeLabel("Nenhum jogador pontuou nesta categoria.", 12, Subtle, false));
    }
    SetMessage("Página " + std::to_string(page_) + " • " + std::to_string(total_) +
               " jogadores classificados.");
    UpdatePaging();
}

void VelmoCloudLobbyUI::OnPosition(std::uint64_t serial, bool ok, const std::string& text) {
    // A failed request for the position says nothing, so the message line stays with the page's
    // reply.
    if (!ok || !IsView(serial) || showingProfile_) return;
    Engine::Result<std::optional<RankingPosition>> read = ReadReply<RankingPosition>(text);
    if (!read || !*read) return;
    const RankingPosition& position = **read;
    // Before the page's reply the number of ranked players is not known yet; that reply rewrites the line.
    const std::string players = totalKnown_ ? std::to_string(total_) : std::string("--");
    // A position of 0 or less reads "NÃO CLASSIFICADO"; 12 reads "#12".
    SetMessage(
        "SUA POSIÇÃO: " +
        (position.position <= 0 ? std::string("NÃO CLASSIFICADO") : "#" + std::to_string(position.position)) +
        "   •   " + Grouped(position.value) + " " + position.unit + "     |     " + players + " jogadores");
}

// Repeats the button's own condition, so page_ does not drop below 1 even if the button's state
// lags behind.
void VelmoCloudLobbyUI::PreviousPage() {
    if (page_ <= 1) return;
    --page_;
    FetchRanking();
}

void VelmoCloudLobbyUI::NextPage() {
    // The same limit as in UpdatePaging: with 60 players and pages of 20, page 3 gives 60 >= 60
    // and is the last.
    if (static_cast<std::int64_t>(page_) * kPageSize >= total_) return;
    ++page_;
    FetchRanking();
}

// A row may be both the player's own and in the top three, and the two marks share it: the
// background shows ownership, the left border shows the place. The player in second place gets
// kOwnBackground with a border 4 wide in kSecond.
std::unique_ptr<Engine::Element> VelmoCloudLobbyUI::BuildRankCard(const RankingEntry& entry,
                                                                  const std::string& unit, bool own) {
    const bool top = entry.position < 4;
    const Engine::Color place = PlaceColour(entry.position);
    auto row = std::make_unique<Engine::Element>();
    row->Name("cloud-rank-row")
        .Row()
        .AlignItems(Engine::Align::Center)
        .Padding(top ? 16.0f : 10.0f, 12.0f)
        .MarginBottom(6)
        .BackgroundColor(own   ? kOwnBackground
                         : top ? kTopBackground
                               : Panel)
        .BorderLeftWidth(top || own ? 4.0f : 2.0f)
        .BorderLeftColor(top   ? place
                         : own ? Gold
                               : kPlainBorder);
    // The fixed width lines the names up below one another whatever the length of the number. The
    // zero bottom margin cancels the 9 that MakeLabel sets, which would push the text off the
    // row's centre.
    row->Add(MakeLabel(entry.position == 1 ? std::string("♛  #1") : "#" + std::to_string(entry.position),
                       top ? 20 : 15, place, true))
        .Width(90)
        .MarginBottom(0);
    // An entry without a username is shown as "VIAJANTE"; a name that is present but empty stays
    // empty.
    std::string name = Engine::ToUpperInvariant(entry.username.value_or("VIAJANTE"));
    if (own) name += "  •  VOCÊ";
    row->Add(MakeLabel(std::move(name), 14, own ? Gold : Ivory, true)).FlexGrow(1).MarginBottom(0);
    row->Add(MakeLabel(Grouped(entry.value) + " " + unit, 14, place, true)).MarginBottom(0);
    return row;
}

}  // namespace Velmo::Cloud
