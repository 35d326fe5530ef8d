#pragma once

// The records the session client exchanges with the server and keeps on the device, with their JSON. The
// keys are the field names in declared order. The save document travels whole inside several of them; its
// JSON machinery is compiled once, in cloud_records.cpp, rather than in every file that reads a reply.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/record_fields.h"
#include "engine/core/result.h"
#include "game/save/player_save_data.h"

namespace Velmo::Cloud {

// The endpoint manifest: names the API base address. `status` is not read.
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

// The server's error body on a failed request.
struct ApiError {
    std::string message;
    std::int32_t currentVersion = 0;

    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::RecordFields(Field("message", &ApiError::message),
                                    Field("currentVersion", &ApiError::currentVersion));
    }
};

// Body of login and register.
struct Credentials {
    std::string username;
    std::string password;

    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::RecordFields(Field("username", &Credentials::username),
                                    Field("password", &Credentials::password));
    }
};

// The signed-in account as the server names it.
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

// Reply of login and register. Token lifetime is the server's business: only the token and the player are
// read.
struct LoginResult {
    std::string accessToken;
    std::string tokenType;
    std::string expiresAt;
    std::optional<Account> player;

    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::RecordFields(
            Field("accessToken", &LoginResult::accessToken), Field("tokenType", &LoginResult::tokenType),
            Field("expiresAt", &LoginResult::expiresAt), Field("player", &LoginResult::player));
    }
};

// Reply of GET /api/save.
struct CloudRecord {
    std::int32_t version = 0;
    std::int32_t schemaVersion = 0;
    std::string updatedAt;
    std::optional<Save::PlayerSaveData> save;
};

// Body of PUT /api/save.
struct Upload {
    std::int32_t expectedVersion = 0;
    std::int32_t schemaVersion = Save::kSaveSchemaVersion;
    Save::PlayerSaveData save;
};

// Reply of PUT /api/save.
struct Receipt {
    std::int32_t version = 0;
    std::string updatedAt;

    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::RecordFields(Field("version", &Receipt::version),
                                    Field("updatedAt", &Receipt::updatedAt));
    }
};

// The per-account cache file on the device. A file without its schema version is none we wrote.
struct Cache {
    std::int32_t schemaVersion = 0;
    std::int32_t baseVersion = 0;
    bool pending = false;
    std::optional<Save::PlayerSaveData> save;
};

// Readers fail with a message naming the place of the problem, never quoting the text.
Engine::Result<CloudRecord> ReadCloudRecord(std::string_view text);
Engine::Result<Cache> ReadCache(std::string_view text);
std::string WriteUpload(const Upload& upload);
std::string WriteCache(const Cache& cache);

// A cache file's fields with the document by reference, so that writing the cache copies no save.
struct CacheView {
    std::int32_t schemaVersion = 0;
    std::int32_t baseVersion = 0;
    bool pending = false;
    const Save::PlayerSaveData* save = nullptr;  // written as null when absent
};
// Written fastest when the expected size is about that of the text.
std::string WriteCache(const CacheView& cache, std::size_t expectedSize = 0);

}  // namespace Velmo::Cloud
