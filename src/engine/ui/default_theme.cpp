/*
 * Holds the built-in style sheet as text and hands out one parsed copy of it. The text is parsed
 * on the first call to DefaultTheme and the same immutable sheet is returned from then on. Should
 * parsing fail, the error is logged and an empty sheet takes its place, so callers get a valid
 * pointer either way.
 */
#include "engine/ui/default_theme.h"

#include "engine/core/log.h"

namespace Velmo::Engine {

namespace {

// Everything up to the closing delimiter is CSS, so notes inside it would have to be CSS comments.
// Among rules of equal weight the later one wins in CSS, which is why button:disabled stands after
// :hover and :active. The slider's sizes depend on each other: an 18px dragger in a 24px slider
// leaves 6px, hence top 3px, while margin-left of -9px and the 9px radius are half its width.
// Change them together.
constexpr std::string_view kTheme = R"css(
#root, #top-layer { color: #ECE8F5; font-family: Inter; font-size: 16px; }

button {
    padding: 8px 18px;
    background-color: #1C2144;
    border: 1px solid #3B4175;
    border-radius: 6px;
    color: #F3E7C6;
    text-align: center;
    vertical-align: middle;
}
button:hover { background-color: #283061; border-color: #D9B45A; }
button:active { background-color: #131733; border-color: #B89440; scale: 0.97; }
button:disabled { background-color: #171A30; border-color: #2A2E4D; color: #6E6A86; }

text-field, integer-field {
    padding: 7px 10px;
    background-color: #0C1024;
    border: 1px solid #3B4175;
    border-radius: 4px;
    color: #ECE8F5;
}
text-field:focus, integer-field:focus { border-color: #D9B45A; }
text-field:disabled, integer-field:disabled { color: #6E6A86; border-color: #2A2E4D; }

.toggle__checkmark {
    width: 20px;
    height: 20px;
    margin-right: 10px;
    background-color: #0C1024;
    border: 1px solid #5A5F95;
    border-radius: 4px;
    color: #FFFFFF;
}
.toggle--checked > .toggle__checkmark { background-color: #7B5CD6; border-color: #A88CF2; }
toggle:hover > .toggle__checkmark { border-color: #D9B45A; }

slider { height: 24px; justify-content: center; }
.slider__tracker { height: 6px; background-color: #262B52; border-radius: 3px; }
.slider__dragger {
    top: 3px;
    width: 18px;
    height: 18px;
    margin-left: -9px;
    background-color: #D9B45A;
    border: 2px solid #F3E7C6;
    border-radius: 9px;
}

dropdown {
    padding: 7px 10px;
    background-color: #1C2144;
    border: 1px solid #3B4175;
    border-radius: 4px;
}
dropdown:hover { border-color: #D9B45A; }
.dropdown__arrow { width: 12px; height: 12px; margin-left: 8px; color: #D9B45A; }
.dropdown__popup {
    padding: 4px 0px;
    background-color: #151932;
    border: 1px solid #5A5F95;
    border-radius: 4px;
}
.dropdown__item { padding: 6px 10px; }
.dropdown__item:hover { background-color: #283061; }
.dropdown__item--selected { color: #D9B45A; }

.scroll-view__vertical-scroller, .scroll-view__horizontal-scroller {
    background-color: rgba(255, 255, 255, 0.06);
    border-radius: 4px;
}
.scroll-view__thumb { background-color: rgba(217, 180, 90, 0.75); border-radius: 4px; }

.tooltip {
    padding: 5px 9px;
    background-color: rgba(10, 12, 28, 0.95);
    border: 1px solid #D9B45A;
    border-radius: 4px;
    color: #F3E7C6;
    font-size: 14px;
}
)css";

}  // namespace

std::shared_ptr<const StyleSheet> DefaultTheme() {
    // C++ initialises a local static once, so the parse and its possible log line happen a single
    // time per run.
    static const std::shared_ptr<const StyleSheet> theme = [] {
        Result<StyleSheet> sheet = ParseStyleSheet(kTheme, "default-theme.css");
        if (!sheet) {
            Log::Error("[UI] the built-in theme does not parse: " + sheet.Error());
            // Empty rather than null, so users of the theme need no check of their own.
            return std::make_shared<const StyleSheet>();
        }
        return std::make_shared<const StyleSheet>(std::move(sheet.Value()));
    }();
    return theme;
}

}  // namespace Velmo::Engine
