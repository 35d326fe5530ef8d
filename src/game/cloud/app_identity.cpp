/*
 * The platform name is settled by the compiler's target: Android, or else Linux.
 */
#include "game/cloud/app_identity.h"

namespace Velmo::Cloud {

std::string_view AppVersion() { return ORVANDEL_VERSION; }

std::string_view PlatformName() {
#if defined(__ANDROID__)
    return "Android";
#else
    return "Linux";
#endif
}

}  // namespace Velmo::Cloud
