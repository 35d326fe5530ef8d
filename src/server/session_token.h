#pragma once

// Bearer tokens: 32 random bytes from libsodium, written in URL-safe base64. The database keeps only a
// BLAKE2b digest of a token, so a copy of the file signs nobody in. A token is good for seven days after it
// was issued; signing in again gives a new one.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Velmo::Server {

inline constexpr std::int64_t kSessionLifetimeSeconds = std::int64_t{7} * 24 * 60 * 60;

using TokenDigest = std::array<unsigned char, 32>;

std::string NewSessionToken();
TokenDigest DigestToken(std::string_view token);

// The token of an "Authorization: Bearer ..." header; empty when the header is missing or malformed.
std::string_view BearerToken(std::string_view authorization);

}  // namespace Velmo::Server
