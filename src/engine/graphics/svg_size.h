#pragma once

// The size an SVG document gives itself (its width and height, else its view box), in CSS pixels, read
// without rasterising it: sprites take their natural size from it before they know what to draw at. And
// which paths are SVG documents, so that everything that draws pictures tells them apart alike.

#include <string>
#include <string_view>

#include "engine/core/result.h"
#include "engine/core/vector.h"

namespace Velmo::Engine {

// Fails for a missing or broken file, and for a document without a usable size.
Result<Vector2> ReadSvgFileSize(const std::string& path);

// Whether the path names an SVG document, by its extension in any case.
bool IsSvgPath(std::string_view path);

}  // namespace Velmo::Engine
