#pragma once

// The lobby's player hub, "CENTRAL": a button in the lobby's bottom dock, the Keldrins indicator in the
// header (refreshed every minute), and a full-screen overlay of twelve tabs. Eleven show the server's data
// for the account (mail with its claims, attendance, the shop's prices, tasks, events, news, friends,
// loadouts, legends); the report shows the last run from the save. Nothing here buys anything.
//
// Each tab selection is a view with a serial of its own: only replies to the latest selection land, so a
// double click or a quick change of tab never doubles or mixes content. A failure shown for a view stays
// shown until the player does something new; a later success of the same view does not hide it. The tab
// renderers and the actions are units of their own.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/ui/element.h"
#include "game/screens/online/hub_records.h"

namespace Velmo::Engine {
class Button;
class Label;
class ScrollView;
class TextField;
}  // namespace Velmo::Engine

namespace Velmo::Cloud {

namespace Hub {
struct HubActions;
}

class VelmoV20Hub final : public Engine::Component {
public:
    using Reward = Hub::Reward;
    using MailMessage = Hub::MailMessage;
    using MailPage = Hub::MailPage;
    using Wallet = Hub::Wallet;
    using CatalogItem = Hub::CatalogItem;
    using CatalogPage = Hub::CatalogPage;
    using Attendance = Hub::Attendance;
    using Bulletin = Hub::Bulletin;
    using BulletinPage = Hub::BulletinPage;
    using TaskView = Hub::TaskView;
    using TaskPage = Hub::TaskPage;
    using EventView = Hub::EventView;
    using EventPage = Hub::EventPage;
    using Friend = Hub::Friend;
    using FriendPage = Hub::FriendPage;
    using Legend = Hub::Legend;
    using LegendPage = Hub::LegendPage;
    using Loadout = Hub::Loadout;
    using LoadoutPage = Hub::LoadoutPage;
    using NameInput = Hub::NameInput;

    static constexpr double kBindRetrySeconds = 0.5;
    static constexpr double kWalletRefreshSeconds = 60.0;

    // Adds the hub to the lobby root when it has none; the session client's periodic check calls it.
    static void AttachTo(Engine::GameObject& lobbyRoot);

    void Open();
    void Close();
    void SelectTab(std::string id);

    // What the hub shows, for its tests and scripts.
    bool Bound() const { return binding_; }
    Engine::Element* Overlay() const { return overlay_.Get(); }
    Engine::Element* Body() const;
    Engine::Label* Status() const { return status_.Get(); }
    Engine::Label* Indicator() const { return keldrinIndicator_.Get(); }
    Engine::Button* Entry() const { return entry_.Get(); }
    const std::string& CurrentTab() const { return currentTab_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void TryBind();
    void RefreshIndicator();
    void SetStatus(std::string text, bool success);
    // The success that closes a fetch; it leaves a failure of the same view in place.
    void ReportSynced();
    void ReportFailure(std::string text);
    // The current tab is `id` and its view is still `serial`.
    bool IsCurrent(std::string_view id, std::uint64_t serial) const;
    bool IsCurrent(std::string_view id) const;
    void ShowTab(const std::string& id, std::uint64_t serial);
    void Fetch(const std::string& route, std::string id, std::uint64_t serial, bool useRenderer);
    Hub::HubActions Actions();

    // Actions (hub_actions.cpp)
    void ClaimMail(const std::string& mailId);
    void RegisterAttendance();
    void SendInvite(Engine::TextField& name);
    void AcceptFriend(const std::string& requester);

    Engine::Weak<Engine::Component> document_;
    Engine::Weak<Engine::Element> root_;
    Engine::Weak<Engine::Element> overlay_;
    Engine::Weak<Engine::ScrollView> body_;
    Engine::Weak<Engine::Element> header_;
    Engine::Weak<Engine::Button> entry_;
    Engine::Weak<Engine::Button> mailShortcut_;
    Engine::EventHandle mailClick_;
    Engine::Weak<Engine::Label> keldrinIndicator_;
    double nextWalletRefresh_ = 0.0;
    Engine::Weak<Engine::Label> status_;
    std::string currentTab_;
    bool binding_ = false;
    std::uint64_t viewSerial_ = 0;
    bool viewFailed_ = false;
    Engine::DelayedCall bindRetry_;
};

}  // namespace Velmo::Cloud
