#pragma once

// A picture from an asset path, fitted into its box: contain (all of it, letterboxed), cover (fills the
// box, cropped) or stretch, with a tint multiplied in. With no size of its own set, it takes the
// picture's natural size, which the graphics layer reports once it has the texture.

#include <optional>
#include <string>

#include "engine/ui/element.h"

namespace Velmo::Engine {

class Image : public Fluent<Image, Element> {
public:
    Image();
    explicit Image(std::string source);

    Image& Source(std::string path);
    const std::string& Source() const { return source_; }
    Image& Fit(ImageFit fit);
    ImageFit Fit() const { return fit_; }
    Image& Tint(Color tint);
    Color Tint() const { return tint_; }
    Image& NaturalSize(float width, float height);
    std::optional<MeasuredSize> NaturalSize() const { return natural_; }

    // Where the picture lands inside a box of that size, and which part of it shows (in 0..1 of the
    // picture), for the painter. Without a natural size the picture fills the box.
    struct Placement {
        Rect destination;
        Rect source{0.0f, 0.0f, 1.0f, 1.0f};
    };
    Placement Place(float boxWidth, float boxHeight) const;
    // The same for any picture of that natural size and fit (a background has no Image element).
    static Placement Place(ImageFit fit, std::optional<MeasuredSize> natural, float boxWidth,
                           float boxHeight);

protected:
    std::unique_ptr<Element> CreateBlank() const override { return std::make_unique<Image>(); }
    void CopyFrom(const Element& source) override;

private:
    std::string source_;
    ImageFit fit_ = ImageFit::Contain;
    Color tint_ = Color::White();
    std::optional<MeasuredSize> natural_;
};

}  // namespace Velmo::Engine
