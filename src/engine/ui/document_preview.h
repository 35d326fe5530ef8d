#pragma once

// A layout document shown alone, without the game: for the test driver's --document.

#include <filesystem>

#include "engine/core/result.h"
#include "engine/ui/panel.h"

namespace Velmo::Engine {

// Reads and builds the document and adds it to the panel's root; its style sheet goes on the top layer
// too, so its dropdown lists and tooltips take the document's look. Returns the document's element.
Result<Element*> LoadDocumentInto(Panel& panel, const std::filesystem::path& document);

}  // namespace Velmo::Engine
