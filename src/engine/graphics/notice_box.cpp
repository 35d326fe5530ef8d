// The notice panel: drawn with nothing but the canvas and its own small text cache, outside every clip
// and opacity in force, so it shows whatever state the rest of the frame is in.

#include <algorithm>
#include <utility>

#include <SDL.h>

#include "engine/graphics/canvas.h"
#include "engine/graphics/text_layout_cache.h"

namespace Velmo::Engine {

void Canvas::DrawNoticeBox(Rect rect, std::string_view title, std::string_view body) {
    const PixelRect box = SnapToPixels(rect);
    if (box.Empty()) return;
    // Inside a rounded clip, draw on the target beneath every layer rather than into one.
    SDL_Texture* const current = SDL_GetRenderTarget(renderer_);
    for (const ClipEntry& entry : clips_) {
        if (entry.layer) {
            SDL_SetRenderTarget(renderer_, entry.previousTarget);
            break;
        }
    }
    std::vector<ClipEntry> clips = std::move(clips_);
    std::vector<float> opacities = std::move(opacities_);
    clips_.clear();
    opacities_.clear();
    ApplyClip();

    // Proportions of a panel 480 wide, scaled to the box's width, and no larger than its height holds
    // (two lines and their padding take about 90): a short strip across a screen's top stays readable.
    const float scale = std::clamp(
        std::min(static_cast<float>(box.width) / 480.0f, static_cast<float>(box.height) / 90.0f), 0.4f, 4.0f);
    const float padding = 20.0f * scale;
    const CornerRadii radii = CornerRadii::All(10.0f * scale);
    const Rect area{static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.width),
                    static_cast<float>(box.height)};
    FillRoundedRect(area, radii, Color::FromRgba8(0x16, 0x14, 0x1f, 0xf2));
    DrawBorder(area, radii, BoxBorder::All(std::max(1.0f, 2.0f * scale), Color::FromRgba8(0xd9, 0xa4, 0x41)));

    TextStyle titleStyle;
    titleStyle.family = "Vollkorn";
    titleStyle.sizePx = 26.0f * scale;
    titleStyle.weight = 700;
    titleStyle.color = Color::FromRgba8(0xf3, 0xd9, 0x9b);
    titleStyle.wrapWidthPx = std::max(1.0f, area.width - 2.0f * padding);
    titleStyle.blanks = TextStyle::Blanks::Collapse;
    TextStyle bodyStyle;
    bodyStyle.sizePx = 16.0f * scale;
    bodyStyle.color = Color::FromRgba8(0xe8, 0xe6, 0xf0);
    bodyStyle.wrapWidthPx = titleStyle.wrapWidthPx;

    PushClip(area);
    const TextMetrics titleSize = NoticeText().Draw(title, titleStyle, area.x + padding, area.y + padding);
    NoticeText().Draw(body, bodyStyle, area.x + padding, area.y + padding + titleSize.height + 8.0f * scale);
    PopClip();

    SDL_SetRenderTarget(renderer_, current);
    clips_ = std::move(clips);
    opacities_ = std::move(opacities);
    ApplyClip();
}

}  // namespace Velmo::Engine
