/*
 * Decides whether a single text from a content file has the form of an id, a time or a version.
 */
#include "server/content_rules.h"

#include <algorithm>

#include "engine/core/iso8601.h"

namespace Velmo::Server {

bool IsPlainId(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

bool IsZonedTime(std::string_view text) {
    const auto parsed = Engine::ParseIso8601(text);
    // A time that parses but names no offset is still refused.
    return parsed && parsed->hadOffset;
}

bool IsDottedVersion(std::string_view text) {
    bool digitSeen = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            digitSeen = true;
        } else if (c == '.' && digitSeen) {
            // Each dot uses up the digits before it, so "1..2" and ".1" fail in the loop and "1."
            // fails at the end.
            digitSeen = false;
        } else {
            return false;
        }
    }
    return digitSeen;
}

}  // namespace Velmo::Server
