#pragma once

// What the designers set for the session client: where the endpoint manifest lives, how often the save is
// uploaded and how long a request may take. Without settings the client runs on these defaults. The
// content folder may hold them (definitions/cloud_settings.json).

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/record_fields.h"
#include "game/definitions/definition_checks.h"

namespace Velmo::Cloud {

// The built-in manifest address, a deployment value: a public HTTPS JSON document naming the API.
inline constexpr std::string_view kDefaultManifestUrl = "https://endpoints.orvandel.game/endpoint.json";

struct VelmoCloudSettings {
    // A fixed API base address. Not read: the manifest address is never blank, so it always decides.
    std::string apiBaseUrl;
    std::string endpointManifestUrl = std::string(kDefaultManifestUrl);
    float syncIntervalSeconds = 3.0f;         // 1 to 30 in the editor
    std::int32_t requestTimeoutSeconds = 15;  // 5 to 60 in the editor

    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::RecordFields(
            Field("apiBaseUrl", &VelmoCloudSettings::apiBaseUrl),
            Field("endpointManifestUrl", &VelmoCloudSettings::endpointManifestUrl),
            Field("syncIntervalSeconds", &VelmoCloudSettings::syncIntervalSeconds),
            Field("requestTimeoutSeconds", &VelmoCloudSettings::requestTimeoutSeconds));
    }
};

// The editor's ranges, and a manifest address that is blank or an absolute HTTP(S) address.
void CheckCloudSettings(const VelmoCloudSettings& settings, RPG::DefinitionIssues& issues);

// Seconds between uploads: 3 without settings, else at least 1.
float SyncInterval(const VelmoCloudSettings* settings);
// Seconds a request may take: 15 without settings, else held within 5..60.
std::int32_t RequestTimeout(const VelmoCloudSettings* settings);

}  // namespace Velmo::Cloud
