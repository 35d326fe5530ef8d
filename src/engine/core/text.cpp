/*
 * Works on UTF-8 by decoding it: CodePoints walks the text forwards, the public functions loop
 * over it, and Utf16Units adds surrogate splitting for CompareOrdinal. Several functions first try
 * a shorter ASCII path, which must give the same answer as the decoding one. Malformed bytes read
 * as U+FFFD, so case-mapped text comes out with that character in their place, while Trim copies
 * the original bytes. Ask a reader Done() before each Next().
 */
#include "engine/core/text.h"

#include <cstdint>

#include <utf8proc.h>

namespace Velmo::Engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Walks the text code point by code point; every byte that does not start a well-formed sequence reads as
// one U+FFFD, as SanitizeUtf8 replaces it.
class CodePoints {
public:
    explicit CodePoints(std::string_view text) : text_(text) {}

    bool Done() const { return at_ >= text_.size(); }
    std::size_t Offset() const { return at_; }

    char32_t Next() {
        utf8proc_int32_t codePoint = 0;
        const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text_.data() + at_);
        const utf8proc_ssize_t length =
            utf8proc_iterate(bytes, static_cast<utf8proc_ssize_t>(text_.size() - at_), &codePoint);
        if (length <= 0) {
            // Stepping a single byte lets the walk pick up a good character right after a bad
            // byte: C3 41 reads as U+FFFD, then as A. It also makes sure the loops end.
            ++at_;
            return kReplacement;
        }
        at_ += static_cast<std::size_t>(length);
        return static_cast<char32_t>(codePoint);
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

// Plain ASCII needs neither decoding nor the Unicode tables; most ids and keys are such text, and saves
// normalise hundreds of them.
bool IsAscii(std::string_view text) {
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up are negative and would pass as ASCII without
        // the cast.
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

bool IsAsciiWhiteSpace(char c) { return (c >= 0x09 && c <= 0x0D) || c == 0x20; }

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The White_Space property.
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

char32_t SimpleLower(char32_t c) {
    return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(c)));
}

char32_t SimpleUpper(char32_t c) {
    // utf8proc maps ß to ẞ, but ß has no simple upper-case mapping in Unicode: it stays itself.
    if (c == 0xDF) return c;
    return static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(c)));
}

void Append(std::string& out, char32_t c) {
    utf8proc_uint8_t buffer[4];
    const utf8proc_ssize_t length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(c), buffer);
    out.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(length));
}

template <typename Mapping>
std::string MapCodePoints(std::string_view text, Mapping mapping) {
    std::string out;
    out.reserve(text.size());
    for (CodePoints points(text); !points.Done();) Append(out, mapping(points.Next()));
    return out;
}

// Yields the UTF-16 code units of the text one at a time.
class Utf16Units {
public:
    explicit Utf16Units(std::string_view text) : points_(text) {}

    // A low surrogate still waiting counts as text left, even when the last code point has been
    // read.
    bool Done() const { return pending_ == 0 && points_.Done(); }

    char16_t Next() {
        if (pending_ != 0) {
            const char16_t unit = pending_;
            pending_ = 0;
            return unit;
        }
        const char32_t c = points_.Next();
        if (c < 0x10000) return static_cast<char16_t>(c);
        const char32_t offset = c - 0x10000;
        // Code points beyond the basic plane become two units, the low one kept for the next call.
        // U+1F600 has offset 0xF600, so this call returns 0xD83D and the next one 0xDE00.
        pending_ = static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
        return static_cast<char16_t>(0xD800 + (offset >> 10));
    }

private:
    CodePoints points_;
    // Zero means nothing is waiting. It cannot be confused with a real unit, because low
    // surrogates start at 0xDC00.
    char16_t pending_ = 0;
};

}  // namespace

std::string Trim(std::string_view text) {
    // Text that starts and ends with a printable ASCII character has nothing to trim.
    if (text.empty()) return {};
    const auto first = static_cast<unsigned char>(text.front());
    const auto last = static_cast<unsigned char>(text.back());
    if (first < 0x80 && last < 0x80 && !IsAsciiWhiteSpace(text.front()) && !IsAsciiWhiteSpace(text.back())) {
        return std::string(text);
    }
    // These starting values mean that no visible character was found yet, so text of white space
    // alone ends with begin past end. For " a b " the walk sets begin to 1 and leaves end at 4,
    // which keeps the inner space.
    std::size_t begin = text.size();
    std::size_t end = 0;
    for (CodePoints points(text); !points.Done();) {
        const std::size_t start = points.Offset();
        if (!IsWhiteSpace(points.Next())) {
            if (begin == text.size()) begin = start;
            end = points.Offset();
        }
    }
    if (begin >= end) return {};
    return std::string(text.substr(begin, end - begin));
}

bool IsBlank(std::string_view text) {
    // A first character that is ASCII and not white space settles the answer without decoding.
    if (!text.empty() && static_cast<unsigned char>(text.front()) < 0x80 && !IsAsciiWhiteSpace(text.front()))
        return false;
    for (CodePoints points(text); !points.Done();) {
        if (!IsWhiteSpace(points.Next())) return false;
    }
    return true;
}

std::string ToLowerInvariant(std::string_view text) {
    if (!IsAscii(text)) return MapCodePoints(text, SimpleLower);
    std::string out(text);
    for (char& c : out) c = AsciiLower(c);
    return out;
}

std::string ToUpperInvariant(std::string_view text) {
    if (!IsAscii(text)) return MapCodePoints(text, SimpleUpper);
    std::string out(text);
    for (char& c : out) c = AsciiUpper(c);
    return out;
}

bool IsLowerTrimmedAscii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80 || (c >= 'A' && c <= 'Z')) return false;
    }
    // The empty test has to come first, since front() and back() need at least one character.
    return text.empty() || (!IsAsciiWhiteSpace(text.front()) && !IsAsciiWhiteSpace(text.back()));
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Both sides must be ASCII for the byte comparison. Otherwise texts of different byte length
    // can still be equal: ſ (U+017F) takes two bytes and upper-cases to S.
    if (IsAscii(a) && IsAscii(b)) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
        }
        return true;
    }
    CodePoints left(a);
    CodePoints right(b);
    while (!left.Done() && !right.Done()) {
        if (SimpleUpper(left.Next()) != SimpleUpper(right.Next())) return false;
    }
    // The loop stops when either side runs out, so a text that is only the beginning of the other
    // is not equal to it.
    return left.Done() && right.Done();
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t length = 0;
    // A malformed byte counts as one unit, like the U+FFFD it reads as.
    for (CodePoints points(text); !points.Done();) length += points.Next() >= 0x10000 ? 2 : 1;
    return length;
}

int CompareOrdinal(std::string_view a, std::string_view b) {
    // ASCII bytes are their own UTF-16 units.
    if (IsAscii(a) && IsAscii(b)) {
        const int order = a.compare(b);
        return order < 0 ? -1 : order > 0 ? 1 : 0;
    }
    // Byte order will not do here: U+1F600 has larger UTF-8 bytes than U+FF5E (F0 against EF), yet
    // its first unit 0xD83D sorts before 0xFF5E.
    Utf16Units left(a);
    Utf16Units right(b);
    while (!left.Done() && !right.Done()) {
        const char16_t x = left.Next();
        const char16_t y = right.Next();
        if (x != y) return x < y ? -1 : 1;
    }
    if (left.Done() && right.Done()) return 0;
    // With all shared units equal, the shorter text sorts first.
    return left.Done() ? -1 : 1;
}

}  // namespace Velmo::Engine
