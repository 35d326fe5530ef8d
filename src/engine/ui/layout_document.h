#pragma once

// A layout document: the XML description of a screen, read into a tree of tags and their attributes.
//
//   <document stylesheet="start.css">
//     <element name="auth-panel" class="panel" style="width: 420px; padding: 24px">
//       <label name="auth-status" text="..."/>
//     </element>
//   </document>
//
// Reading checks what is generic: well-formed XML, a `document` root, known tags, no loose text, and
// `style` attributes that parse. Every fault is reported with file and line. Attributes stay text; the
// element layer gives them meaning when it builds elements from the nodes.

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/result.h"

namespace Velmo::Engine {

struct DocumentNode {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;  // in document order
    std::vector<DocumentNode> children;
    int line = 0;

    // Null when the node has no such attribute.
    const std::string* Attribute(std::string_view name) const;
};

struct LayoutDocument {
    std::string fileName;
    // The `stylesheet` attribute resolved against the document's folder; empty when there is none.
    std::string stylesheetPath;
    DocumentNode root;  // the `document` node
};

// The tags a document may hold below its root.
bool IsLayoutTag(std::string_view tag);

// `fileName` names the document in messages, and its folder is where the style sheet path starts.
Result<LayoutDocument> ParseLayoutDocument(std::string_view text, std::string_view fileName);
Result<LayoutDocument> LoadLayoutDocument(const std::filesystem::path& path);

}  // namespace Velmo::Engine
