/*
 * The constructor gives the layout node a measure function that answers from the natural size, and
 * NaturalSize marks the node dirty so that it is asked again. Place is separate arithmetic for
 * painting: it maps the fit mode to a destination in the box and a source part of the picture, and
 * changes no state.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

namespace Velmo::Engine {

Image::Image() : Image(std::string()) {}

// The default constructor delegates here, so the measure function is installed either way. It
// reads natural_ through this on each call, so a size reported later counts without installing it
// again.
Image::Image(std::string source) : Fluent("image"), source_(std::move(source)) {
    Node().SetMeasureFunction(
        [this](float width, MeasureMode widthMode, float height, MeasureMode heightMode) {
            MeasuredSize size = natural_.value_or(MeasuredSize{});
            // One side given: the other follows the picture's aspect ratio.
            if (natural_ && natural_->width > 0.0f && natural_->height > 0.0f) {
                // A 200 by 100 picture has aspect 2: an exact width of 300 gives 300 by 150, an
                // exact height of 50 gives 100 by 50.
                const float aspect = natural_->width / natural_->height;
                if (widthMode == MeasureMode::Exactly && heightMode != MeasureMode::Exactly) {
                    size = {width, width / aspect};
                } else if (heightMode == MeasureMode::Exactly && widthMode != MeasureMode::Exactly) {
                    size = {height * aspect, height};
                }
            }
            if (widthMode == MeasureMode::Exactly) size.width = width;
            if (heightMode == MeasureMode::Exactly) size.height = height;
            // Each side is capped on its own after the aspect step: 200 by 100 with at most 50
            // across measures 50 by 100.
            if (widthMode == MeasureMode::AtMost && std::isfinite(width))
                size.width = std::min(size.width, width);
            if (heightMode == MeasureMode::AtMost && std::isfinite(height))
                size.height = std::min(size.height, height);
            return size;
        });
}

// Only repaints: natural_ keeps its earlier value until NaturalSize is called again.
Image& Image::Source(std::string path) {
    source_ = std::move(path);
    MarkPaintDirty();
    return *this;
}

Image& Image::Fit(ImageFit fit) {
    fit_ = fit;
    MarkPaintDirty();
    return *this;
}

Image& Image::Tint(Color tint) {
    tint_ = tint;
    MarkPaintDirty();
    return *this;
}

Image& Image::NaturalSize(float width, float height) {
    // Negative sides become 0, which Place then treats like having no natural size.
    natural_ = MeasuredSize{std::max(width, 0.0f), std::max(height, 0.0f)};
    Node().MarkDirty();
    MarkPaintDirty();
    return *this;
}

Image::Placement Image::Place(float boxWidth, float boxHeight) const {
    return Place(fit_, natural_, boxWidth, boxHeight);
}

Image::Placement Image::Place(ImageFit fit, std::optional<MeasuredSize> natural, float boxWidth,
                              float boxHeight) {
    Placement placement;
    placement.destination = {0.0f, 0.0f, boxWidth, boxHeight};
    if (!natural || natural->width <= 0.0f || natural->height <= 0.0f || boxWidth <= 0.0f ||
        boxHeight <= 0.0f || fit == ImageFit::Stretch) {
        return placement;
    }
    const float scaleX = boxWidth / natural->width;
    const float scaleY = boxHeight / natural->height;
    if (fit == ImageFit::Contain) {
        const float scale = std::min(scaleX, scaleY);
        const float w = natural->width * scale;
        const float h = natural->height * scale;
        // 200 by 100 in a 100 by 100 box scales by 0.5 to 100 by 50, placed at (0, 25).
        placement.destination = {(boxWidth - w) * 0.5f, (boxHeight - h) * 0.5f, w, h};
    } else {
        // Cover: scale to fill, then show the centre part of the picture that fits the box.
        const float scale = std::max(scaleX, scaleY);
        const float visibleW = boxWidth / (natural->width * scale);
        const float visibleH = boxHeight / (natural->height * scale);
        // The same picture and box scale by 1 here, so half the width shows: source (0.25, 0, 0.5,
        // 1), with the destination still the whole box.
        placement.source = {(1.0f - visibleW) * 0.5f, (1.0f - visibleH) * 0.5f, visibleW, visibleH};
    }
    return placement;
}

void Image::CopyFrom(const Element& source) {
    Element::CopyFrom(source);
    if (const auto* image = dynamic_cast<const Image*>(&source)) {
        source_ = image->source_;
        fit_ = image->fit_;
        tint_ = image->tint_;
        natural_ = image->natural_;
        // The copied natural size feeds the measure function, so the node must be measured again.
        Node().MarkDirty();
    }
}

}  // namespace Velmo::Engine
