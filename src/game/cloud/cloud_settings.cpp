#include "game/cloud/cloud_settings.h"

#include <algorithm>
#include <optional>

#include "engine/core/text.h"
#include "engine/net/url_parts.h"

namespace Velmo::Cloud {

float SyncInterval(const VelmoCloudSettings* settings) {
    if (settings == nullptr) return 3.0f;
    // A NaN interval would never come due; it counts as the shortest.
    const float seconds = settings->syncIntervalSeconds;
    return seconds > 1.0f ? seconds : 1.0f;
}

std::int32_t RequestTimeout(const VelmoCloudSettings* settings) {
    if (settings == nullptr) return 15;
    return std::clamp(settings->requestTimeoutSeconds, 5, 60);
}

void CheckCloudSettings(const VelmoCloudSettings& settings, RPG::DefinitionIssues& issues) {
    // A blank manifest address leaves the choice of server to the command line, the preference or the
    // game's own local server.
    const auto root = RPG::DefinitionIssues::Root();
    issues.InRange(root.At("syncIntervalSeconds"), settings.syncIntervalSeconds, 1.0f, 30.0f);
    issues.InRange(root.At("requestTimeoutSeconds"), settings.requestTimeoutSeconds, 5, 60);
    const std::string manifest = Engine::Trim(settings.endpointManifestUrl);
    if (manifest.empty()) return;
    const std::optional<Engine::UrlParts> parts = Engine::ParseAbsoluteUrl(manifest);
    if (!parts || (parts->scheme != "https" && parts->scheme != "http"))
        issues.Add(root.At("endpointManifestUrl"), "is no absolute HTTP or HTTPS address");
}

}  // namespace Velmo::Cloud
