#pragma once

// Turns a layout document into elements: each tag becomes its widget, and the attributes take meaning.
//
// Every element takes `name`, `class` (blank separated), `style`, `tooltip`, `enabled` and
// `picking-mode` (position, ignore). Then by tag: `text` for label, button, text-field and toggle;
// `src` and `fit` (contain, cover, stretch) for image; `password` and `max-length` for text-field;
// `value` for integer-field, toggle and slider; `low-value`, `high-value` and `whole-numbers` for slider;
// `choices` (comma separated) and `index` for dropdown; `mode` (vertical, horizontal, both) for
// scroll-view. Children of a scroll view go into its content. An attribute a tag does not know, or a
// value that does not read, is reported with file and line; all faults at once.

#include <memory>
#include <string_view>

#include "engine/core/result.h"
#include "engine/ui/element.h"
#include "engine/ui/layout_document.h"

namespace Velmo::Engine {

// The whole document: a plain element filling its parent, carrying the document's style sheet (read
// from its path) and holding the document's elements.
Result<std::unique_ptr<Element>> BuildDocument(const LayoutDocument& document);

}  // namespace Velmo::Engine
