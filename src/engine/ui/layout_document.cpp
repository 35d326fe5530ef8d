#include "engine/ui/layout_document.h"

#include <algorithm>

#include <pugixml.hpp>

#include "engine/core/file_system.h"
#include "engine/ui/code_points.h"
#include "engine/ui/css_error_list.h"
#include "engine/ui/style_sheet.h"

namespace Velmo::Engine {

namespace {

constexpr std::string_view kLayoutTags[] = {"element",       "label",  "button", "image",    "text-field",
                                            "integer-field", "toggle", "slider", "dropdown", "scroll-view"};

// Turns the byte offsets pugixml reports into lines and columns.
class LineTable {
public:
    explicit LineTable(std::string_view text) : text_(text) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') starts_.push_back(i + 1);
        }
    }

    int Line(std::ptrdiff_t offset) const {
        const auto at = static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0));
        return static_cast<int>(std::upper_bound(starts_.begin(), starts_.end(), at) - starts_.begin());
    }

    // The offset of the first character from `offset` on that is no blank.
    std::ptrdiff_t SkipBlanks(std::ptrdiff_t offset) const {
        auto at = static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0));
        while (at < text_.size() &&
               (text_[at] == ' ' || text_[at] == '\t' || text_[at] == '\n' || text_[at] == '\r')) {
            ++at;
        }
        return static_cast<std::ptrdiff_t>(at);
    }

    int Column(std::ptrdiff_t offset) const {
        const auto at = std::min(static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)), text_.size());
        std::size_t start = starts_[static_cast<std::size_t>(Line(offset)) - 1];
        return 1 + static_cast<int>(CodePointCount(text_.substr(start, at - start)));
    }

private:
    std::string_view text_;
    std::vector<std::size_t> starts_{0};
};

class DocumentReader {
public:
    DocumentReader(std::string_view text, std::string_view fileName) : lines_(text), fileName_(fileName) {}

    void Error(int line, std::string_view message) {
        errors_.push_back({line, fileName_ + ':' + std::to_string(line) + ": " + std::string(message)});
    }

    DocumentNode Read(const pugi::xml_node& xml, bool isRoot) {
        DocumentNode node;
        node.tag = xml.name();
        node.line = lines_.Line(xml.offset_debug());
        if (isRoot) {
            if (node.tag != "document")
                Error(node.line, "the root must be 'document', not " + QuoteToken(node.tag));
        } else if (!IsLayoutTag(node.tag)) {
            Error(node.line, "unknown tag " + QuoteToken(node.tag));
        }
        for (const pugi::xml_attribute& attribute : xml.attributes()) {
            std::string name = attribute.name();
            if (node.Attribute(name)) Error(node.line, "attribute " + QuoteToken(name) + " given twice");
            if (name == "style") {
                const auto style =
                    ParseInlineStyle(attribute.value(), fileName_ + ':' + std::to_string(node.line));
                if (!style) errors_.push_back({node.line, style.Error()});
            }
            node.attributes.emplace_back(std::move(name), attribute.value());
        }
        for (const pugi::xml_node& child : xml.children()) {
            switch (child.type()) {
                case pugi::node_element:
                    node.children.push_back(Read(child, false));
                    break;
                case pugi::node_pcdata:
                case pugi::node_cdata:
                    Error(TextLine(child), "loose text; an element's text goes in its 'text' attribute");
                    break;
                default:
                    break;
            }
        }
        return node;
    }

    Result<LayoutDocument> Parse(std::string_view text) {
        pugi::xml_document xml;
        const pugi::xml_parse_result parsed =
            xml.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!parsed) {
            return Fail(fileName_ + ':' + std::to_string(lines_.Line(parsed.offset)) + ':' +
                        std::to_string(lines_.Column(parsed.offset)) + ": " + parsed.description());
        }
        std::vector<pugi::xml_node> roots;
        for (const pugi::xml_node& child : xml.children()) {
            if (child.type() == pugi::node_element) {
                roots.push_back(child);
            } else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
                Error(TextLine(child), "text outside the 'document' element");
            }
        }
        if (roots.empty()) return Fail(fileName_ + ":1: no 'document' element");
        LayoutDocument document;
        document.fileName = fileName_;
        document.root = Read(roots[0], true);
        for (std::size_t i = 1; i < roots.size(); ++i) {
            Error(lines_.Line(roots[i].offset_debug()), "a second root element after 'document'");
        }
        if (const std::string* sheet = document.root.Attribute("stylesheet")) {
            if (sheet->empty()) {
                Error(document.root.line, "empty 'stylesheet' attribute");
            } else {
                const std::filesystem::path folder = std::filesystem::path(fileName_).parent_path();
                document.stylesheetPath = (folder / *sheet).lexically_normal().string();
            }
        }
        if (!errors_.empty()) {
            std::stable_sort(errors_.begin(), errors_.end(),
                             [](const Problem& a, const Problem& b) { return a.line < b.line; });
            std::string message;
            for (const Problem& error : errors_) {
                if (!message.empty()) message += '\n';
                message += error.message;
            }
            return Fail(std::move(message));
        }
        return document;
    }

private:
    struct Problem {
        int line;
        std::string message;
    };

    // A text node starts with the blanks after the tag before it; its line is that of its first word.
    int TextLine(const pugi::xml_node& text) const {
        return lines_.Line(lines_.SkipBlanks(text.offset_debug()));
    }

    LineTable lines_;
    std::string fileName_;
    std::vector<Problem> errors_;
};

}  // namespace

const std::string* DocumentNode::Attribute(std::string_view name) const {
    for (const auto& [key, value] : attributes) {
        if (key == name) return &value;
    }
    return nullptr;
}

bool IsLayoutTag(std::string_view tag) {
    return std::find(std::begin(kLayoutTags), std::end(kLayoutTags), tag) != std::end(kLayoutTags);
}

Result<LayoutDocument> ParseLayoutDocument(std::string_view text, std::string_view fileName) {
    return DocumentReader(text, fileName).Parse(text);
}

Result<LayoutDocument> LoadLayoutDocument(const std::filesystem::path& path) {
    auto text = FileSystem::Real().ReadFile(path);
    if (!text) return Fail(text.Error());
    return ParseLayoutDocument(*text, path.string());
}

}  // namespace Velmo::Engine
