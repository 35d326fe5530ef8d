#pragma once

// UTF-8 by the byte, as the toolkit's text handling needs it: where a character's sequence goes on, and
// how many characters a text holds. Texts are taken as they come; a stray continuation byte counts with
// the character before it.

#include <cstddef>
#include <string_view>

namespace Velmo::Engine {

// The second and later bytes of a character's sequence (10xxxxxx).
inline bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

inline std::size_t CodePointCount(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) count += IsContinuationByte(c) ? 0 : 1;
    return count;
}

}  // namespace Velmo::Engine
