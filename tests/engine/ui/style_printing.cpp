/*
 * Turns style values into readable text and compares sets of declarations for the tests. The
 * overload for a set of declarations calls the one for a single value on each entry, and that one
 * calls the file-local colour overload for plain colours, gradient stops and shadows, so a colour
 * reads the same wherever it appears.
 */
#include "style_printing.h"

#include <sstream>

namespace Velmo::Engine {

namespace {

std::string Describe(const Color& c) {
    std::ostringstream out;
    // Red, green and blue are scaled by 255 while alpha stays a fraction, so Color{0, 0, 0, 0.5f}
    // prints as rgba(0 0 0 / 0.5).
    out << "rgba(" << c.r * 255.0f << ' ' << c.g * 255.0f << ' ' << c.b * 255.0f << " / " << c.a << ')';
    return out.str();
}

}  // namespace

std::string Describe(const StyleValue& value) {
    std::ostringstream out;
    if (const auto* length = std::get_if<Length>(&value)) {
        if (length->unit == Length::Unit::Auto) {
            out << "auto";
        } else {
            out << length->value << (length->unit == Length::Unit::Pixels ? "px" : "%");
        }
    } else if (const auto* number = std::get_if<float>(&value)) {
        out << *number;
    } else if (const auto* color = std::get_if<Color>(&value)) {
        out << Describe(*color);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        out << '"' << *text << '"';
    } else if (const auto* gradient = std::get_if<LinearGradient>(&value)) {
        out << "gradient(" << gradient->angleDegrees << "deg";
        for (const GradientStop& stop : gradient->stops)
            out << ", " << Describe(stop.color) << ' ' << stop.position;
        out << ')';
    } else if (const auto* shadow = std::get_if<TextShadow>(&value)) {
        out << "shadow(" << shadow->offsetX << ' ' << shadow->offsetY << ' ' << shadow->blurRadius << ' '
            << Describe(shadow->color) << ')';
    } else if (const auto* keyword = std::get_if<std::uint8_t>(&value)) {
        // Without the cast the stream would write the byte as a character instead of a number.
        out << "keyword " << static_cast<int>(*keyword);
    }
    return out.str();
}

std::string Describe(const StyleDeclarations& declarations) {
    std::string text = "{";
    for (const StyleDeclaration& entry : declarations.Entries()) {
        text += ' ';
        text += StylePropertyName(entry.property);
        text += ": " + Describe(entry.value) + ";";
    }
    return text + " }";
}

bool SameDeclarations(const StyleDeclarations& a, const StyleDeclarations& b) {
    // Equal sizes make the one-way search below enough: a set holds one entry per property, so if
    // each entry of a has an equal in b, nothing is left over in b.
    if (a.Entries().size() != b.Entries().size()) return false;
    for (const StyleDeclaration& entry : a.Entries()) {
        const StyleValue* other = b.Find(entry.property);
        if (!other || !(*other == entry.value)) return false;
    }
    return true;
}

}  // namespace Velmo::Engine
