#pragma once

// Tells the server a player is in the game and brings two of its settings to every screen: the ceiling
// on the combat speed, pushed into PlayerData every 2 s, and the maintenance state, shown as a box at the
// top of the screen. It lives on the session object beside the client, so it runs on every screen.
//
// While a player is signed in it sends a heartbeat every 60 s, fetches the speed ceiling every 70 s (at
// once after RefreshSpeedNow) and reads the maintenance notice every 70 s. Main thread only.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/record_fields.h"
#include "engine/scene/component.h"
#include "engine/scene/screen_notice.h"

namespace Velmo::Cloud {

// The presence's records on the wire. They stand outside the class: clang holds a nested record with default
// member values not default-constructible until the enclosing class is complete, and an optional of it
// declared inside the class then cannot be read into.
namespace Presence {

struct Pulse {
    std::string sessionId;
    std::string version;
    std::string platform;
    bool end = false;
    static constexpr auto Fields() {
        return Engine::RecordFields(
            Engine::Field("sessionId", &Pulse::sessionId), Engine::Field("version", &Pulse::version),
            Engine::Field("platform", &Pulse::platform), Engine::Field("end", &Pulse::end));
    }
};
struct Maintenance {
    std::string startsAt;
    std::string endsAt;
    std::optional<std::string> message;
    bool active = false;
    static constexpr auto Fields() {
        return Engine::RecordFields(
            Engine::Field("startsAt", &Maintenance::startsAt), Engine::Field("endsAt", &Maintenance::endsAt),
            Engine::Field("message", &Maintenance::message), Engine::Field("active", &Maintenance::active));
    }
};
struct Notice {
    std::optional<Maintenance> maintenance;
    static constexpr auto Fields() {
        return Engine::RecordFields(Engine::Field("maintenance", &Notice::maintenance));
    }
};
struct SpeedStatus {
    std::int32_t maxMultiplier = 0;
    static constexpr auto Fields() {
        return Engine::RecordFields(Engine::Field("maxMultiplier", &SpeedStatus::maxMultiplier));
    }
};

}  // namespace Presence

class VelmoLivePresence final : public Engine::Component, public Engine::ScreenNoticeSource {
public:
    static constexpr std::int32_t kDefaultSpeed = 8;
    static constexpr double kHeartbeatSeconds = 60.0;
    static constexpr double kCheckSeconds = 70.0;
    static constexpr double kApplySeconds = 2.0;
    static constexpr double kSoonSeconds = 15.0 * 60.0;

    using Pulse = Presence::Pulse;
    using Maintenance = Presence::Maintenance;
    using Notice = Presence::Notice;
    using SpeedStatus = Presence::SpeedStatus;

    // The next frame fetches the speed ceiling.
    void RefreshSpeedNow() { nextSpeedRefresh_ = 0.0; }
    void ApplyServerSpeed();

    // ---- State, for the screens and tests
    const std::optional<std::string>& SessionId() const { return sessionId_; }
    std::int32_t KnownSpeed() const { return knownSpeed_; }
    bool MaintenanceActive() const { return active_; }
    bool MaintenanceSoon() const { return soon_; }
    const std::string& Message() const { return message_; }

    std::optional<Engine::ScreenNotice> NoticeFor(float screenWidth, float screenHeight) const override;

protected:
    void Update() override;

private:
    void OnSpeedReply(const std::string& owner, bool ok, const std::string& body);
    void OnNoticeReply(bool ok, const std::string& body);
    void SignedOut();

    std::optional<std::string> sessionId_;
    std::optional<std::string> player_;
    std::string message_;
    bool active_ = false;
    bool soon_ = false;
    double nextHeartbeat_ = 0.0;
    double nextCheck_ = 0.0;
    double nextSpeedRefresh_ = 0.0;
    std::int32_t knownSpeed_ = kDefaultSpeed;
    double nextSpeedApply_ = 0.0;
};

}  // namespace Velmo::Cloud
