/*
 * Makes random GUID text from 16 bytes of entropy and checks the shape of such text. Both
 * directions take the hyphen positions from IsHyphenAt, so they agree on the 8-4-4-4-12 grouping.
 */
#include "engine/core/guid.h"

#include <cstdint>

#include "engine/core/entropy.h"

namespace Velmo::Engine {

namespace {

constexpr bool IsHyphenAt(std::size_t i) { return i == 8 || i == 13 || i == 18 || i == 23; }

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

}  // namespace

std::string NewGuid() {
    std::uint8_t bytes[16];
    FillEntropy(bytes, sizeof bytes);
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    // Keeps the low six bits and sets the top two to 10: 0x12 becomes 0x92 and 0xFF becomes 0xBF.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // the RFC 4122 variant
    constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (int i = 0; i < 16; ++i) {
        // The length so far is the index of the next character; after four bytes it is 8, so a
        // hyphen goes in first.
        if (IsHyphenAt(text.size())) text += '-';
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 0x0F];
    }
    return text;
}

bool IsGuidText(std::string_view text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsHyphenAt(i) ? text[i] != '-' : !IsHexDigit(text[i])) return false;
    }
    return true;
}

}  // namespace Velmo::Engine
