#pragma once

// A panel drawn by a painter into an offscreen canvas, and ways to find ink in what it drew.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/graphics_test_support.h"
#include "engine/ui/panel_painter.h"

namespace Velmo::Engine::Testing {

using Velmo::Testing::MakeCanvas;
using Velmo::Testing::ScreenshotPath;
using Velmo::Testing::Shot;

inline std::filesystem::path GalleryFolder() {
    const char* source = std::getenv("ORVANDEL_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "tests" / "engine" / "ui" / "fixtures" / "gallery";
}

struct PaintFixture {
    // The panel's window may be larger than the canvas: only its top-left part is then drawn.
    explicit PaintFixture(int width = 400, int height = 300, float windowWidth = Panel::kReferenceWidth,
                          float windowHeight = Panel::kReferenceHeight)
        : canvas(MakeCanvas(width, height)), painter(std::make_unique<PanelPainter>(*canvas)) {
        panel.SetWindowSize(windowWidth, windowHeight);
        painter->SetAssetRoot(GalleryFolder());
        painter->Attach(panel);
    }

    Element& Root() { return panel.Root(); }
    RgbaImage Draw(Color background = Color::Black()) {
        canvas->Clear(background);
        painter->Paint(panel);
        return Shot(*canvas);
    }

    std::unique_ptr<Canvas> canvas;
    Panel panel;
    std::unique_ptr<PanelPainter> painter;
};

// The box of every pixel inside the area that differs from the background, if any does.
inline std::optional<PixelRect> InkBounds(const RgbaImage& image, PixelRect area, RgbaPixel background) {
    std::int32_t left = area.Right(), top = area.Bottom(), right = area.x - 1, bottom = area.y - 1;
    for (std::int32_t y = std::max(0, area.y); y < std::min(image.height, area.Bottom()); ++y) {
        for (std::int32_t x = std::max(0, area.x); x < std::min(image.width, area.Right()); ++x) {
            if (image.At(x, y) == background) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < left) return std::nullopt;
    return PixelRect{left, top, right - left + 1, bottom - top + 1};
}

}  // namespace Velmo::Engine::Testing
