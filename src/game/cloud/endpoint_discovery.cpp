/*
 * Chooses the manifest address, fetches the manifest and draws the API base address from it.
 * IsSafeUrl is applied twice on that path: to the manifest's address before anything is sent, and
 * to the address found in the reply before it is handed on. Each failure ends as an
 * EndpointResolution with an empty address and a reason in Portuguese.
 */
#include "game/cloud/endpoint_discovery.h"

#include <utility>

#include "engine/core/json.h"
#include "engine/core/text.h"
#include "engine/net/url_parts.h"
#include "game/cloud/cloud_records.h"
#include "game/cloud/http_layer.h"

namespace Velmo::Cloud {
namespace {

constexpr std::string_view kNoSafeAddress = "JSONStorage sem apiUrl HTTPS válida.";
constexpr std::string_view kUnsafeManifest = "Endereço do manifesto inseguro: use HTTPS.";

}  // namespace

bool IsSafeUrl(std::string_view url) {
    const std::optional<Engine::UrlParts> parts = Engine::ParseAbsoluteUrl(url);
    if (!parts || parts->hasUserInfo) return false;
    if (parts->scheme == "https") return true;
    if (parts->scheme != "http") return false;
    // The whole host is compared, so a name that merely begins with "localhost" fails. The IPv6
    // loopback is accepted with or without its brackets.
    return parts->host == "localhost" || parts->host == "127.0.0.1" || parts->host == "[::1]" ||
           parts->host == "::1";
}

std::string ManifestAddress(const VelmoCloudSettings* settings, const Engine::PreferenceStore& preferences) {
    const std::string fallback = settings != nullptr ? settings->endpointManifestUrl : std::string();
    // HasKey decides, not the value: a preference that is present but blank skips the settings'
    // address and leads to the built-in default.
    const std::string value =
        preferences.HasKey(kManifestPref) ? preferences.GetString(kManifestPref, fallback) : fallback;
    if (Engine::IsBlank(value)) return std::string(kDefaultManifestUrl);
    return Engine::Trim(value);
}

EndpointResolution ReadManifestReply(const Engine::HttpResponse& response) {
    if (!HttpSucceeded(response)) {
        return {{}, "Não foi possível consultar JSONStorage: " + ClientErrorText(response)};
    }
    Engine::Result<std::optional<Manifest>> read = ReadReply<Manifest>(response.body);
    if (!read) return {{}, "JSON inválido: " + read.Error()};
    // A JSON null is a manifest that names nothing, not an unreadable one.
    if (!*read) return {{}, std::string(kNoSafeAddress)};
    const Manifest& manifest = **read;
    // apiBaseUrl is consulted only when apiUrl is blank. An apiUrl that is filled in but fails the
    // rule ends the resolution without trying the other.
    std::string candidate =
        Engine::Trim(!Engine::IsBlank(manifest.apiUrl) ? manifest.apiUrl : manifest.apiBaseUrl);
    while (!candidate.empty() && candidate.back() == '/') candidate.pop_back();
    if (!IsSafeUrl(candidate)) return {{}, std::string(kNoSafeAddress)};
    return {std::move(candidate), {}};
}

void ResolveEndpoint(Engine::HttpClient& http, const std::string& manifestUrl, double timeoutSeconds,
                     std::function<void(EndpointResolution)> done, Engine::LifetimeToken owner) {
    Engine::HttpRequest request;
    request.url = manifestUrl;
    request.timeoutSeconds = timeoutSeconds;
    if (!IsSafeUrl(manifestUrl)) {
        // Runs before this function returns, whereas a fetched reply arrives through the client's
        // callback, so a caller must have its state ready before calling.
        done({{}, std::string(kUnsafeManifest)});
        return;
    }
    http.Send(
        std::move(request),
        [done = std::move(done)](const Engine::HttpResponse& response) { done(ReadManifestReply(response)); },
        std::move(owner));
}

}  // namespace Velmo::Cloud
