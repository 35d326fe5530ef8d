#pragma once

// Finding the server: the API base address is read from a small JSON manifest fetched from a configurable
// address, so a server that moves (a temporary tunnel, say) is found without a new build. Every address
// that a password or token may travel to, the manifest's own included, must pass the address rule.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/lifetime.h"
#include "engine/core/preferences.h"
#include "engine/net/http_client.h"
#include "game/cloud/cloud_settings.h"

namespace Velmo::Cloud {

// The preference that overrides the settings' manifest address; read, never written.
inline constexpr std::string_view kManifestPref = "velmo012.endpointManifestUrl";

// HTTPS anywhere, plain HTTP only to this machine, never with a user name or password inside. The host
// is the one the HTTP client will connect to, as its own parser reads it.
bool IsSafeUrl(std::string_view url);

// The manifest address: the preference, else the settings' address; a blank value gives the built-in
// default. Never blank.
std::string ManifestAddress(const VelmoCloudSettings* settings, const Engine::PreferenceStore& preferences);

// The outcome of a resolution: a safe address and no reason, or no address and why.
struct EndpointResolution {
    std::string address;
    std::string reason;
    bool Ok() const { return !address.empty(); }
};

// Reads the manifest's reply: `apiUrl`, else `apiBaseUrl`, trimmed and without trailing slashes, when it
// passes the address rule.
EndpointResolution ReadManifestReply(const Engine::HttpResponse& response);

// Fetches the manifest and calls back once with the outcome. A manifest address that fails the address
// rule is not fetched at all, since its reply could name any server: the call back then comes at once.
void ResolveEndpoint(Engine::HttpClient& http, const std::string& manifestUrl, double timeoutSeconds,
                     std::function<void(EndpointResolution)> done, Engine::LifetimeToken owner);

}  // namespace Velmo::Cloud
