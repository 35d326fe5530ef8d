#include "server/credential_rules.h"

#include "engine/core/text.h"

namespace Velmo::Server {

namespace {

constexpr std::size_t kMinNameLength = 3;
constexpr std::size_t kMaxNameLength = 24;
constexpr std::size_t kMinPasswordLength = 10;
constexpr std::size_t kMaxPasswordLength = 128;

bool IsNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

}  // namespace

bool IsValidUserName(std::string_view name) {
    if (name.size() < kMinNameLength || name.size() > kMaxNameLength) return false;
    for (const char c : name) {
        if (!IsNameCharacter(c)) return false;
    }
    return true;
}

bool IsValidNewPassword(std::string_view password) {
    // Every three bytes of UTF-8 make at least one UTF-16 unit, so a longer text cannot pass and is not
    // counted.
    if (password.size() > 3 * kMaxPasswordLength) return false;
    const std::size_t length = Engine::Utf16Length(password);
    return length >= kMinPasswordLength && length <= kMaxPasswordLength;
}

bool IsPlausiblePassword(std::string_view password) {
    if (password.empty() || password.size() > 3 * kMaxPasswordLength) return false;
    return Engine::Utf16Length(password) <= kMaxPasswordLength;
}

}  // namespace Velmo::Server
