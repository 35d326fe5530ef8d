/*
 * Turns a parsed layout document into a tree of elements. BuildDocument makes the root, attaches
 * the document's style sheet, and has Builder turn each node into an element, depth first: create
 * it, apply the common attributes, apply those of its kind, then add its children. Faults in nodes
 * do not stop the walk; they gather in the builder, and Finish returns either the tree or all of
 * them in one message. A style sheet that cannot be loaded ends the work before any node is built.
 */
#include "engine/ui/document_builder.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/numbers.h"
#include "engine/ui/css_error_list.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/integer_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/style_sheet.h"
#include "engine/ui/text_element.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"

namespace Velmo::Engine {

namespace {

// With trim, spaces around each part go and empty parts are dropped, so "a, ,b" gives "a" and "b".
// Without it empty parts are kept, so "a,,b" gives three. Other white space, such as tabs, is left
// in place.
std::vector<std::string> SplitOn(std::string_view text, char separator, bool trim) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The comparison includes the end of the text, so that an untrimmed "a," yields its last,
    // empty part too; the step past the end then stops the loop.
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view part = text.substr(start, end - start);
        if (trim) {
            while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
            while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        }
        if (!part.empty() || !trim) parts.emplace_back(part);
        start = end + 1;
    }
    return parts;
}

// Carries the file name and the faults found so far through the recursion. Use one builder per
// document, as its faults are not cleared.
class Builder {
public:
    explicit Builder(std::string_view fileName) : fileName_(fileName) {}

    // Returns an element even for a faulty node, so that the faults of its children are found in
    // the same pass.
    std::unique_ptr<Element> Build(const DocumentNode& node) {
        const std::string* get = nullptr;
        // Stores the attribute it finds in `get` as well as returning it, so `*get` is valid only
        // inside the branch whose attr call succeeded, until the next call.
        auto attr = [&](std::string_view name) { return get = node.Attribute(name); };
        std::unique_ptr<Element> element = Create(node);
        for (const auto& [name, value] : node.attributes) {
            if (!Known(node.tag, name))
                Error(node, "attribute " + QuoteToken(name) + " means nothing on " + QuoteToken(node.tag));
        }
        if (attr("name")) element->SetName(*get);
        if (attr("class")) {
            for (const std::string& className : SplitOn(*get, ' ', true)) element->AddClass(className);
        }
        if (attr("style")) {
            Result<StyleDeclarations> style = ParseInlineStyle(*get, Place(node));
            if (style) {
                element->SetInlineStyle(std::move(style.Value()));
            } else {
                // Added without a prefix, since the node's place was already given to the parser.
                errors_.push_back(style.Error());
            }
        }
        if (attr("tooltip")) element->SetTooltip(*get);
        if (attr("enabled")) element->SetEnabled(Bool(node, "enabled", *get));
        // "position" is accepted without a call and leaves the element's picking mode as it was
        // created.
        if (attr("picking-mode")) {
            if (*get == "ignore") {
                element->SetPicking(PickingMode::Ignore);
            } else if (*get != "position") {
                Error(node, "picking-mode is position or ignore");
            }
        }
        Configure(node, *element);
        // Children go where the widget keeps its content, which need not be the widget itself.
        Element& container = element->ContentContainer();
        for (const DocumentNode& child : node.children) container.Add(Build(child));
        return element;
    }

    // One fault is enough to refuse the whole tree, which is then destroyed with the `element`
    // parameter. The messages are joined with line breaks, in the order they were found.
    Result<std::unique_ptr<Element>> Finish(std::unique_ptr<Element> element) {
        if (errors_.empty()) return element;
        std::string message;
        for (const std::string& error : errors_) {
            if (!message.empty()) message += '\n';
            message += error;
        }
        return Fail(std::move(message));
    }

private:
    // Must agree with what Build, Create and Configure read. An attribute handled there but not
    // listed here would be applied and still reported, and the document refused.
    static bool Known(std::string_view tag, std::string_view name) {
        for (std::string_view common : {"name", "class", "style", "tooltip", "enabled", "picking-mode"}) {
            if (name == common) return true;
        }
        // The answer for "text" and "value" is settled here for every tag, so the lists per tag
        // below need not repeat them.
        if (name == "text")
            return tag == "label" || tag == "button" || tag == "text-field" || tag == "toggle";
        if (name == "value") return tag == "integer-field" || tag == "toggle" || tag == "slider";
        if (tag == "image") return name == "src" || name == "fit";
        if (tag == "text-field") return name == "password" || name == "max-length";
        if (tag == "slider") return name == "low-value" || name == "high-value" || name == "whole-numbers";
        if (tag == "dropdown") return name == "choices" || name == "index";
        if (tag == "scroll-view") return name == "mode";
        return false;
    }

    // Reads only the attributes that decide which class is made or what its constructor takes; the
    // others wait for Configure. As Configure does not read these again, a bad one is reported
    // once.
    std::unique_ptr<Element> Create(const DocumentNode& node) {
        const std::string_view tag = node.tag;
        if (tag == "label") return std::make_unique<Label>();
        if (tag == "button") return std::make_unique<Button>();
        if (tag == "image") return std::make_unique<Image>();
        if (tag == "text-field") return std::make_unique<TextField>();
        if (tag == "integer-field") return std::make_unique<IntegerField>();
        if (tag == "toggle") return std::make_unique<Toggle>();
        if (tag == "slider") {
            const std::string* whole = node.Attribute("whole-numbers");
            if (whole && Bool(node, "whole-numbers", *whole)) return std::make_unique<SliderInt>();
            return std::make_unique<Slider>();
        }
        if (tag == "dropdown") return std::make_unique<DropDown>();
        if (tag == "scroll-view") {
            // Vertical when the attribute is absent. It also stays vertical for an unknown mode,
            // but the fault recorded then makes Finish refuse the document.
            ScrollMode mode = ScrollMode::Vertical;
            if (const std::string* text = node.Attribute("mode")) {
                if (*text == "horizontal") {
                    mode = ScrollMode::Horizontal;
                } else if (*text == "both") {
                    mode = ScrollMode::Both;
                } else if (*text != "vertical") {
                    Error(node, "mode is vertical, horizontal or both");
                }
            }
            return std::make_unique<ScrollView>(mode);
        }
        // Any other tag becomes a plain element, with no fault reported here.
        return std::make_unique<Element>();
    }

    // Goes by the element's class rather than its tag, with independent tests instead of an else
    // chain, so an element takes the settings of each class it derives from.
    void Configure(const DocumentNode& node, Element& element) {
        const std::string* text = node.Attribute("text");
        const std::string* value = node.Attribute("value");
        if (auto* label = dynamic_cast<TextElement*>(&element); label && text) label->SetText(*text);
        if (auto* field = dynamic_cast<TextField*>(&element)) {
            if (text) field->SetTextWithoutNotify(*text);
            if (const std::string* password = node.Attribute("password")) {
                field->SetPassword(Bool(node, "password", *password));
            }
            if (const std::string* length = node.Attribute("max-length")) {
                // Negative limits become 0 first, because a negative integer cast to std::size_t
                // would turn into a huge limit.
                const float limit = std::max(0.0f, Number(node, "max-length", *length));
                field->SetMaxLength(static_cast<std::size_t>(SaturatingCast<std::int64_t>(limit)));
            }
        }
        if (auto* field = dynamic_cast<IntegerField*>(&element); field && value) {
            field->SetValueWithoutNotify(IntegerField::Parse(*value));
        }
        if (auto* toggle = dynamic_cast<Toggle*>(&element)) {
            if (text) toggle->Text(*text);
            if (value) toggle->SetValueWithoutNotify(Bool(node, "value", *value));
        }
        // Covers both kinds of slider, since the range belongs to their shared base. An end that
        // is not given keeps the slider's current one, and the range is set before the value so
        // that the value meets its final limits.
        if (auto* slider = dynamic_cast<SliderBase*>(&element)) {
            const std::string* low = node.Attribute("low-value");
            const std::string* high = node.Attribute("high-value");
            slider->SetRange(low ? Number(node, "low-value", *low) : slider->Low(),
                             high ? Number(node, "high-value", *high) : slider->High());
            if (value) {
                if (auto* real = dynamic_cast<Slider*>(slider))
                    real->SetValueWithoutNotify(Number(node, "value", *value));
                if (auto* whole = dynamic_cast<SliderInt*>(slider)) {
                    // Rounded to the nearest whole number, halves away from zero: 2.5 becomes 3
                    // and -2.5 becomes -3.
                    whole->SetValueWithoutNotify(
                        SaturatingCast<std::int32_t>(std::round(Number(node, "value", *value))));
                }
            }
        }
        if (auto* image = dynamic_cast<Image*>(&element)) {
            if (const std::string* src = node.Attribute("src")) image->Source(*src);
            if (const std::string* fit = node.Attribute("fit")) {
                if (*fit == "contain") {
                    image->Fit(ImageFit::Contain);
                } else if (*fit == "cover") {
                    image->Fit(ImageFit::Cover);
                } else if (*fit == "stretch") {
                    image->Fit(ImageFit::Stretch);
                } else {
                    Error(node, "fit is contain, cover or stretch");
                }
            }
        }
        if (auto* dropdown = dynamic_cast<DropDown*>(&element)) {
            // The choices are set before the index, so that the index refers to the new list.
            // Empty entries are dropped and do not count: in "Low,,High", index 1 is "High".
            if (const std::string* choices = node.Attribute("choices"))
                dropdown->Choices(SplitOn(*choices, ',', true));
            if (const std::string* index = node.Attribute("index")) {
                dropdown->SetIndexWithoutNotify(SaturatingCast<int>(Number(node, "index", *index)));
            }
        }
    }

    // Only the exact words are accepted; "True", "1" or an empty text is reported and read as
    // false.
    bool Bool(const DocumentNode& node, std::string_view name, std::string_view text) {
        if (text == "true") return true;
        if (text != "false") Error(node, std::string(name) + " is true or false");
        return false;
    }

    float Number(const DocumentNode& node, std::string_view name, std::string_view text) {
        float number = 0.0f;
        const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The whole text must be a finite number. "12px" stops at the "p", " 5" and "+5" fail at
        // once, and "inf" parses but is refused as not finite. The 0 returned then only lets the
        // walk go on.
        if (fault != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
            Error(node, std::string(name) + " is not a number");
            return 0.0f;
        }
        return number;
    }

    // File and line, as in "menu.xml:12", so that each fault can be traced to its node.
    std::string Place(const DocumentNode& node) const {
        return std::string(fileName_) + ':' + std::to_string(node.line);
    }
    void Error(const DocumentNode& node, const std::string& message) {
        errors_.push_back(Place(node) + ": " + message);
    }

    // A view, so the name must outlive the builder; in BuildDocument the document holds it.
    std::string_view fileName_;
    std::vector<std::string> errors_;
};

}  // namespace

// The document's top-level nodes become children of a new plain element, which is what the caller
// receives and owns.
Result<std::unique_ptr<Element>> BuildDocument(const LayoutDocument& document) {
    Builder builder(document.fileName);
    auto root = std::make_unique<Element>();
    StyleDeclarations fill;
    fill.Set(StyleProperty::FlexGrow, 1.0f);
    // Inline rather than code-set, so the document's own sheet may still size its root.
    root->SetInlineStyle(std::move(fill));
    if (!document.stylesheetPath.empty()) {
        Result<StyleSheet> sheet = LoadStyleSheet(document.stylesheetPath);
        // Returned alone, since no node has been looked at yet and the builder has no faults to
        // add.
        if (!sheet) return Fail(sheet.Error());
        root->AddStyleSheet(std::make_shared<const StyleSheet>(std::move(sheet.Value())));
    }
    for (const DocumentNode& child : document.root.children) root->Add(builder.Build(child));
    return builder.Finish(std::move(root));
}

}  // namespace Velmo::Engine
