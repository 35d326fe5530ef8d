#pragma once

// The lobby's window onto the player's cloud account. It writes the signed-in name and the sync state
// into the lobby's header (or into a small action bar of its own when the document has no rankings button)
// and opens a full-screen panel with the server's rankings, the account's cloud profile and the two-click
// account switch.
//
// It sits on the lobby root beside the lobby and reaches the server only through the session client's Get.
// Every request that fills the panel carries the serial of the view it was made for; a reply to any view
// but the latest is dropped, so a double click or a quick change of category never shows stale or doubled
// content. Building the panel, the rankings and the profile are units of their own.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/ui/element.h"
#include "game/screens/online/cloud_lobby_records.h"

namespace Velmo::Engine {
class Button;
class Label;
class ScrollView;
}  // namespace Velmo::Engine

namespace Velmo::Screens {
class ScreenDocument;
}

namespace Velmo::Cloud {

class VelmoCloudLobbyUI final : public Engine::Component {
public:
    using Metric = CloudLobby::Metric;
    using MetricList = CloudLobby::MetricList;
    using RankingEntry = CloudLobby::RankingEntry;
    using RankingPage = CloudLobby::RankingPage;
    using RankingPosition = CloudLobby::RankingPosition;
    using Account = CloudLobby::Account;

    static constexpr Engine::Color Gold{0.91f, 0.7f, 0.3f, 1.0f};
    static constexpr Engine::Color Panel{0.045f, 0.057f, 0.11f, 0.98f};
    static constexpr Engine::Color Ivory{0.96f, 0.94f, 0.88f, 1.0f};
    static constexpr Engine::Color Subtle{0.7f, 0.74f, 0.83f, 1.0f};
    static constexpr int kPageSize = 20;
    static constexpr double kBindRetrySeconds = 0.5;
    static constexpr double kRefreshSeconds = 1.5;

    // Adds the component to the lobby root when it has none; the screen flow and the session client call it.
    static void AttachTo(Engine::GameObject& lobbyRoot);

    void OpenRankings();
    void FetchMetrics();
    void FetchRanking();
    void OpenProfile();
    void ConfirmLogout();
    void Close();
    void PreviousPage();
    void NextPage();

    // The sync label's text and whether it carries the warning class.
    struct SyncLabel {
        std::string text;
        bool warning = false;
    };
    static SyncLabel SyncLabelFor(bool conflict, bool pending, std::string_view warning);

    // One ranking row; `own` marks the signed-in player's entry.
    static std::unique_ptr<Engine::Element> BuildRankCard(const RankingEntry& entry, const std::string& unit,
                                                          bool own);
    static std::unique_ptr<Engine::Button> MakeButton(std::string text, std::function<void()> action,
                                                      float minWidth);
    static std::unique_ptr<Engine::Label> MakeLabel(std::string text, int fontSize, Engine::Color color,
                                                    bool bold);

    // What the panel shows, for the screen's tests and scripts.
    Engine::Element* Popup() const { return popup_.Get(); }
    Engine::Element* ActionBar() const { return actionBar_.Get(); }
    const std::string& SelectedMetric() const { return selectedMetric_; }
    std::int32_t Page() const { return page_; }
    bool ShowingProfile() const { return showingProfile_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void BindWhenReady();
    void Bind();
    void RefreshStatus();
    void BuildPanel();
    void SetMessage(std::string text);
    // A new view of the panel's content; replies carrying an older serial are dropped.
    std::uint64_t NewView() { return ++viewSerial_; }
    bool IsView(std::uint64_t serial) const { return popup_.Get() != nullptr && serial == viewSerial_; }

    // Replies (cloud_rankings.cpp, cloud_profile.cpp)
    void OnMetrics(std::uint64_t serial, bool ok, const std::string& text);
    void OnPage(std::uint64_t serial, bool ok, const std::string& text);
    void OnPosition(std::uint64_t serial, bool ok, const std::string& text);
    void OnAccount(std::uint64_t serial, bool ok, const std::string& text);
    void OnStatistics(std::uint64_t serial, bool ok, const std::string& text);
    void UpdatePaging();
    // Calls `reply` on this component only while it is alive.
    std::function<void(bool, std::string)> Reply(std::uint64_t serial,
                                                 void (VelmoCloudLobbyUI::*reply)(std::uint64_t, bool,
                                                                                  const std::string&));

    // The lobby's document, remembered once found.
    Engine::Weak<Engine::Component> document_;
    Engine::Weak<Engine::Element> root_;
    Engine::Weak<Engine::Element> actionBar_;
    Engine::Weak<Engine::Element> popup_;
    Engine::Weak<Engine::Button> nativeRankingsButton_;
    Engine::EventHandle rankingsClick_;
    Engine::Weak<Engine::Label> nativeAccountName_;
    Engine::Weak<Engine::Label> syncStatus_;
    Engine::Weak<Engine::ScrollView> metricList_;
    Engine::Weak<Engine::ScrollView> content_;
    Engine::Weak<Engine::Label> title_;
    Engine::Weak<Engine::Label> message_;
    Engine::Weak<Engine::Button> back_;
    Engine::Weak<Engine::Button> forward_;
    std::vector<Metric> metrics_;
    std::string selectedMetric_ = "level";
    std::int32_t page_ = 1;
    std::int64_t total_ = 0;
    // The page reply of the current view has come: its total can close the own-position line.
    bool totalKnown_ = false;
    bool showingProfile_ = false;
    double nextRefresh_ = 0.0;
    bool logoutConfirm_ = false;
    std::uint64_t viewSerial_ = 0;
    std::uint64_t metricsSerial_ = 0;
    Engine::DelayedCall bindRetry_;
};

}  // namespace Velmo::Cloud
