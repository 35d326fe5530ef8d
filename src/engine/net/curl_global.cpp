/*
 * Runs curl_global_init once, whichever thread asks first, and remembers the result; a failure is
 * not retried.
 */
#include "engine/net/curl_global.h"

#include <mutex>

#include <curl/curl.h>

namespace Velmo::Engine {

bool EnsureCurlReady() {
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once, [] { ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
    return ready;
}

}  // namespace Velmo::Engine
