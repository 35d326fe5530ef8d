/*
 * Turns a dead key and the text typed after it into the text they stand for, by putting a
 * combining mark behind the first character and letting utf8proc compose the two. ComposeDeadKey
 * settles the cases that need no composition, then hands the first character and its mark to
 * ComposeWithMarks. An empty result from there means the pair has no single-character form, and
 * the accent is put in front of the text instead. No state is kept between calls.
 */
#include "engine/ui/dead_keys.h"

#include <cstdlib>

#include <utf8proc.h>

#include "engine/ui/code_points.h"

namespace Velmo::Engine {

namespace {

// The combining mark each dead key puts on the letter after it, as UTF-8.
std::string_view CombiningMark(Key deadKey) {
    switch (deadKey) {
        case Key::DeadGrave:
            return "\xCC\x80";  // U+0300
        case Key::DeadAcute:
            return "\xCC\x81";  // U+0301
        case Key::DeadCircumflex:
            return "\xCC\x82";  // U+0302
        case Key::DeadTilde:
            return "\xCC\x83";  // U+0303
        case Key::DeadDiaeresis:
            return "\xCC\x88";  // U+0308
        case Key::DeadCedilla:
            return "\xCC\xA7";  // U+0327
        default:
            return {};
    }
}

// NFC by way of utf8proc; text it refuses, such as invalid UTF-8, gives an empty string.
std::string Normalize(std::string_view text) {
    utf8proc_uint8_t* out = nullptr;
    const auto length = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                     static_cast<utf8proc_ssize_t>(text.size()), &out,
                                     static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
    if (length < 0) return {};
    std::string result(reinterpret_cast<const char*>(out), static_cast<std::size_t>(length));
    // utf8proc_map allocates its output with malloc, so it is released with free, once the bytes
    // are copied.
    std::free(out);
    return result;
}

}  // namespace

// Keep these cases in step with CombiningMark: a key with an accent here but no mark there would
// compose to the bare letter and lose its accent.
std::string_view DeadKeyAccent(Key deadKey) {
    switch (deadKey) {
        case Key::DeadGrave:
            return "`";
        case Key::DeadAcute:
            return "\xC2\xB4";  // ´
        case Key::DeadCircumflex:
            return "^";
        case Key::DeadTilde:
            return "~";
        case Key::DeadDiaeresis:
            return "\xC2\xA8";  // ¨
        case Key::DeadCedilla:
            return "\xC2\xB8";  // ¸
        default:
            return {};
    }
}

std::string ComposeWithMarks(std::string_view letter, std::string_view marks) {
    std::string joined(letter);
    joined += marks;
    std::string composed = Normalize(joined);
    // "a" with U+0303 becomes the single U+00E3 and is returned; "q" with U+0303 stays two code
    // points and gives an empty string.
    return CodePointCount(composed) == 1 ? composed : std::string();
}

bool StartsWithCombiningMark(std::string_view text) {
    if (text.empty()) return false;
    utf8proc_int32_t codePoint = 0;
    if (utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                         static_cast<utf8proc_ssize_t>(text.size()), &codePoint) <= 0) {
        return false;
    }
    // Counts nonspacing and spacing marks, but not enclosing ones (category Me).
    const utf8proc_category_t category = utf8proc_category(codePoint);
    return category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_MC;
}

std::string ComposeDeadKey(Key deadKey, std::string_view text) {
    const std::string_view accent = DeadKeyAccent(deadKey);
    // A key without an accent is no dead key here, so the text passes through unchanged.
    if (accent.empty()) return std::string(text);
    if (text.empty() || text == " ") return std::string(accent);
    // Brazilian keyboards have ´ then c give ç, which no Unicode composition does.
    if (deadKey == Key::DeadAcute && (text == "c" || text == "C"))
        return text == "c" ? "\xC3\xA7" : "\xC3\x87";
    // Only the first character takes the accent; the rest of the input follows it unchanged.
    std::size_t firstLength = 1;
    while (firstLength < text.size() && IsContinuationByte(text[firstLength])) ++firstLength;
    // With a tilde, "ab" is split into "a" and "b" and gives "ãb".
    std::string composed = ComposeWithMarks(text.substr(0, firstLength), CombiningMark(deadKey));
    if (composed.empty()) return std::string(accent) + std::string(text);
    return composed + std::string(text.substr(firstLength));
}

}  // namespace Velmo::Engine
