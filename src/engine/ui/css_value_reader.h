#pragma once

// Reads the value of one declaration (after `name:`) into longhand declarations. A declaration whose value
// has a fault is dropped whole and the fault reported at the offending component; the rest of the rule is
// kept, as in CSS.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/css_component.h"
#include "engine/ui/css_error_list.h"
#include "engine/ui/style.h"

namespace Velmo::Engine {

// The declaration being read: its name, its value's components and where faults go.
class CssValueContext {
public:
    CssValueContext(const CssToken& name, const std::vector<CssComponent>& items, CssErrorList& errors)
        : name_(name), items_(items), errors_(errors) {}

    const std::vector<CssComponent>& Items() const { return items_; }
    std::string_view Property() const { return name_.text; }
    bool Failed() const { return failed_; }

    // "bad value 'x' for width (expected a length ...)"
    void Bad(const CssComponent& component, std::string_view expected);
    // Reported at the property's name.
    void Fail(std::string_view message);
    // Between low and high components, else a fault naming what was expected.
    bool Expect(std::size_t low, std::size_t high, std::string_view expected);

private:
    const CssToken& name_;
    const std::vector<CssComponent>& items_;
    CssErrorList& errors_;
    bool failed_ = false;
};

struct LengthRules {
    bool percent = true;
    bool autoKeyword = false;
    bool negative = false;
    bool noneAsAuto = false;  // max-width: none
};

std::optional<Length> ReadLength(const CssComponent& c, LengthRules rules);
// A pixel length (or a unitless 0) as a number.
std::optional<float> ReadPixels(const CssComponent& c, bool negative);
std::optional<float> ReadNumber(const CssComponent& c, bool negative);

struct CssKeyword {
    const char* name;
    std::uint8_t value;
};
std::optional<std::uint8_t> ReadKeyword(const CssComponent& c, std::span<const CssKeyword> keywords);
// "one of a, b, c", for messages.
std::string KeywordList(std::span<const CssKeyword> keywords);

// `linear-gradient(...)`; the reason for a refusal goes to the context.
std::optional<LinearGradient> ReadGradient(const CssComponent& c, CssValueContext& context);

// A background image layer: an asset path, a gradient, or neither (`none`).
struct CssImage {
    std::string path;
    LinearGradient gradient;
};
std::optional<CssImage> ReadImage(const CssComponent& c, CssValueContext& context);

// `offset-x offset-y [blur] [colour]`, the colour first or last; or `none`.
std::optional<TextShadow> ReadTextShadow(std::span<const CssComponent> items, CssValueContext& context);

// A family list (`"Vollkorn", serif`) as the comma separated list Pango reads.
std::optional<std::string> ReadFontFamily(std::span<const CssComponent> items, CssValueContext& context);

// Reads a longhand's value; false with faults reported when it does not fit.
bool ReadLonghand(StyleProperty property, CssValueContext& context, StyleDeclarations& out);

// Reads a shorthand's value into its longhands. Not handled (false in `known`) when the name is no
// shorthand.
bool ReadShorthand(std::string_view name, CssValueContext& context, StyleDeclarations& out, bool& known);

// Reads a whole declaration: the property's name, and the tokens after the colon. Returns false, with the
// faults reported, when nothing was set.
bool ReadDeclaration(const CssToken& name, std::span<const CssToken> value, CssErrorList& errors,
                     StyleDeclarations& out);

}  // namespace Velmo::Engine
