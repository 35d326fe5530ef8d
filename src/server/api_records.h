#pragma once

// The JSON records of the HTTP API, as the game's session client reads and writes them. Keys are the
// field names, in this order.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/record_fields.h"

namespace Velmo::Server {

// Where the API lives; served at the manifest address.
struct Manifest {
    std::string apiUrl;
    std::string apiBaseUrl;
    std::string status;
    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::RecordFields(Field("apiUrl", &Manifest::apiUrl),
                                    Field("apiBaseUrl", &Manifest::apiBaseUrl),
                                    Field("status", &Manifest::status));
    }
};

// The body of every failed request; `message` is shown to the player.
struct ApiError {
    std::string message;
    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::RecordFields(Field("message", &ApiError::message));
    }
};

// The body of a refused save, naming the version the upload should have been based on.
struct VersionConflict {
    std::string message;
    std::int32_t currentVersion = 0;
    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::RecordFields(Field("message", &VersionConflict::message),
                                    Field("currentVersion", &VersionConflict::currentVersion));
    }
};

struct Credentials {
    std::string username;
    std::string password;
    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::RecordFields(Field("username", &Credentials::username),
                                    Field("password", &Credentials::password));
    }
};

struct Account {
    std::string id;
    std::string username;
    std::string createdAt;
    std::string lastLoginAt;
    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::RecordFields(Field("id", &Account::id), Field("username", &Account::username),
                                    Field("createdAt", &Account::createdAt),
                                    Field("lastLoginAt", &Account::lastLoginAt));
    }
};

struct LoginResult {
    std::string accessToken;
    std::string tokenType;
    std::string expiresAt;
    Account player;
    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::RecordFields(
            Field("accessToken", &LoginResult::accessToken), Field("tokenType", &LoginResult::tokenType),
            Field("expiresAt", &LoginResult::expiresAt), Field("player", &LoginResult::player));
    }
};

// A stored save's description; the reply of a GET adds the save itself after these fields.
struct CloudRecordHead {
    std::int32_t version = 0;
    std::int32_t schemaVersion = 0;
    std::string updatedAt;
    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::RecordFields(Field("version", &CloudRecordHead::version),
                                    Field("schemaVersion", &CloudRecordHead::schemaVersion),
                                    Field("updatedAt", &CloudRecordHead::updatedAt));
    }
};

struct Receipt {
    std::int32_t version = 0;
    std::string updatedAt;
    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::RecordFields(Field("version", &Receipt::version),
                                    Field("updatedAt", &Receipt::updatedAt));
    }
};

// One attachment of a mail message, and one reward of a server mission: a kind ("gold", "item", ...), what
// of that kind, and how many.
struct Reward {
    std::string type;
    std::string id;
    std::int64_t quantity = 0;
    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::RecordFields(Field("type", &Reward::type), Field("id", &Reward::id),
                                    Field("quantity", &Reward::quantity));
    }
};

// A message in an account's mail. `claimed` turns true once its attachments were taken.
struct MailMessage {
    std::string id;
    std::string subject;
    std::string body;
    std::string sender;
    std::string createdAt;
    bool claimed = false;
    std::vector<Reward> attachments;
    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::RecordFields(Field("id", &MailMessage::id), Field("subject", &MailMessage::subject),
                                    Field("body", &MailMessage::body), Field("sender", &MailMessage::sender),
                                    Field("createdAt", &MailMessage::createdAt),
                                    Field("claimed", &MailMessage::claimed),
                                    Field("attachments", &MailMessage::attachments));
    }
};

struct MailPage {
    std::vector<MailMessage> messages;
    static constexpr auto Fields() {
        return Engine::RecordFields(Engine::Field("messages", &MailPage::messages));
    }
};

// A server mission as one account sees it now. `periodKey` names the day ("2026-12-29"), the ISO week
// ("2026-W53") or, for a mission that never renews, "permanent"; progress counts from the period's start.
struct RemoteMission {
    std::string id;
    std::string title;
    std::string description;
    std::string category;
    std::string metric;
    std::string periodKey;
    std::int64_t revision = 0;
    std::int64_t target = 0;
    std::int64_t progress = 0;
    bool supported = false;
    bool claimed = false;
    bool claimable = false;
    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::RecordFields(
            Field("id", &RemoteMission::id), Field("title", &RemoteMission::title),
            Field("description", &RemoteMission::description), Field("category", &RemoteMission::category),
            Field("metric", &RemoteMission::metric), Field("periodKey", &RemoteMission::periodKey),
            Field("revision", &RemoteMission::revision), Field("target", &RemoteMission::target),
            Field("progress", &RemoteMission::progress), Field("supported", &RemoteMission::supported),
            Field("claimed", &RemoteMission::claimed), Field("claimable", &RemoteMission::claimable));
    }
};

struct RemoteMissionPage {
    std::vector<RemoteMission> missions;
    static constexpr auto Fields() {
        return Engine::RecordFields(Engine::Field("missions", &RemoteMissionPage::missions));
    }
};

// The answer to a claim: the period it was claimed in and the mail message that carries the reward.
struct MissionClaimReceipt {
    std::string missionId;
    std::string periodKey;
    std::string mailId;
    std::string claimedAt;
    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::RecordFields(Field("missionId", &MissionClaimReceipt::missionId),
                                    Field("periodKey", &MissionClaimReceipt::periodKey),
                                    Field("mailId", &MissionClaimReceipt::mailId),
                                    Field("claimedAt", &MissionClaimReceipt::claimedAt));
    }
};

}  // namespace Velmo::Server
