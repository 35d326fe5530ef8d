#pragma once

// The JSON records of the HTTP API, as the game's session client reads and writes them. Keys are the
// field names, in this order.

#include <cstdint>
#include <string>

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

}  // namespace Velmo::Server
