#pragma once

// Text is UTF-8 everywhere. These are the culture-invariant operations the game's rules rely on: trimming
// Unicode white space, simple case mapping, comparison ignoring case, and UTF-16 lengths and order, which
// the save format and the server's sorting were defined in.

#include <cstddef>
#include <string>
#include <string_view>

namespace Velmo::Engine {

// Removes leading and trailing Unicode white space.
std::string Trim(std::string_view text);
// True when the text is empty or only white space.
bool IsBlank(std::string_view text);

// Culture-invariant simple case mapping, code point by code point.
std::string ToLowerInvariant(std::string_view text);
std::string ToUpperInvariant(std::string_view text);
// ASCII with no capital letter and no white space at either end: ToLowerInvariant(Trim(text)) is the text
// itself, and no other such text equals it ignoring case.
bool IsLowerTrimmedAscii(std::string_view text);

// Equal after upper-case mapping of every code point.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// Number of UTF-16 code units the text takes.
std::size_t Utf16Length(std::string_view text);
// Orders by UTF-16 code units (negative, zero or positive), so characters beyond the basic plane sort
// as their surrogates do.
int CompareOrdinal(std::string_view a, std::string_view b);

bool IsValidUtf8(std::string_view text);
// Replaces every invalid byte sequence with U+FFFD, so the result is always valid UTF-8.
std::string SanitizeUtf8(std::string_view text);

}  // namespace Velmo::Engine
