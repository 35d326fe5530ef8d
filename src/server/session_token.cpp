/*
 * Creates session tokens, hashes them for storage and extracts them from an Authorization header.
 * New tokens use the same URL-safe alphabet that BearerToken accepts, so an issued token passes
 * through it unchanged and gives the same digest again.
 */
#include "server/session_token.h"

#include <sodium.h>

namespace Velmo::Server {

namespace {

constexpr std::size_t kTokenBytes = 32;
// Longer than any token we issue, so that a huge header is never hashed.
constexpr std::size_t kMaxTokenLength = 128;

bool IsTokenCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

}  // namespace

std::string NewSessionToken() {
    unsigned char bytes[kTokenBytes];
    randombytes_buf(bytes, sizeof bytes);
    // The length macro counts the terminating zero, so 32 bytes need 44 characters here, and the
    // returned string has 43.
    char text[sodium_base64_ENCODED_LEN(kTokenBytes, sodium_base64_VARIANT_URLSAFE_NO_PADDING)];
    sodium_bin2base64(text, sizeof text, bytes, sizeof bytes, sodium_base64_VARIANT_URLSAFE_NO_PADDING);
    // A plain memset on an array about to go out of scope could be optimised away; this call is
    // not.
    sodium_memzero(bytes, sizeof bytes);
    return text;
}

// No key is used, so equal tokens always give equal digests and a stored digest can be found
// again.
TokenDigest DigestToken(std::string_view token) {
    TokenDigest digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(token.data()),
                       token.size(), nullptr, 0);
    return digest;
}

// The result points into the given header text and must not outlive it.
std::string_view BearerToken(std::string_view authorization) {
    constexpr std::string_view scheme = "bearer ";
    if (authorization.size() <= scheme.size()) return {};
    // The scheme's name is case-insensitive.
    for (std::size_t i = 0; i < scheme.size(); ++i) {
        char c = authorization[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != scheme[i]) return {};
    }
    std::string_view token = authorization.substr(scheme.size());
    while (!token.empty() && token.front() == ' ') token.remove_prefix(1);
    while (!token.empty() && token.back() == ' ') token.remove_suffix(1);
    if (token.empty() || token.size() > kMaxTokenLength) return {};
    for (const char c : token) {
        if (!IsTokenCharacter(c)) return {};
    }
    return token;
}

}  // namespace Velmo::Server
