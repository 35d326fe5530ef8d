#pragma once

// A layout document put on a panel as its content: how a screen made from a document shows it (the
// lobby), and how the test driver's --document shows one alone, without the game.

#include <filesystem>

#include "engine/core/result.h"
#include "engine/ui/panel.h"

namespace Velmo::Engine {

// Reads and builds the document and adds it to the panel's root; its style sheet goes on the top layer
// too, so its dropdown lists and tooltips take the document's look. Returns the document's element.
Result<Element*> LoadDocumentInto(Panel& panel, const std::filesystem::path& document);

}  // namespace Velmo::Engine
