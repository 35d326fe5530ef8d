#pragma once

// A layout document shown alone, without the game: for previews and for the test driver's --document.

#include <filesystem>

#include "engine/core/result.h"
#include "engine/graphics/canvas.h"
#include "engine/ui/panel.h"

namespace Velmo::Engine {

// Reads and builds the document and adds it to the panel's root; its style sheet goes on the top layer
// too, so its dropdown lists and tooltips take the document's look. Returns the document's element.
Result<Element*> LoadDocumentInto(Panel& panel, const std::filesystem::path& document);

// Lays the document out in a window of the given size (1600 × 900 is the reference, scale 1; other sizes
// scale as the game's window does), paints it with a pixel ratio of 1 into an offscreen canvas over the
// night-blue backdrop, and writes a PNG. Relative image paths start at contentRoot, or at the
// document's folder when it is empty.
Status RenderDocumentToPng(const std::filesystem::path& document, PixelSize size,
                           const std::filesystem::path& png, const std::filesystem::path& contentRoot = {});

}  // namespace Velmo::Engine
