#include "game/cloud/cloud_settings.h"

#include <algorithm>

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

}  // namespace Velmo::Cloud
