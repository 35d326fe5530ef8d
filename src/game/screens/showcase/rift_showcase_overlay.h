#pragma once

// The showcase's overlay in the combat screen: a hero's template (or the plate built in code when there is
// none) laid over the whole host, transparent to the pointer, with the elements of its contract looked up
// by name and animated every frame: the title plate, quote and event title flaring with each cue, three
// cut bars, two breathing orbs, a scan line running down the host and five wave bars.

#include <array>
#include <memory>
#include <string>

#include "engine/core/color.h"
#include "engine/core/lifetime.h"
#include "engine/ui/element.h"
#include "engine/ui/layout_document.h"
#include "engine/ui/style_sheet.h"
#include "engine/ui/text_element.h"

namespace Velmo::RiftAAA {

class RiftShowcaseOverlay {
public:
    static constexpr const char* kOverlayName = "ve-rift-aaa-v3-overlay";

    struct Look {
        std::string heroName;  // in capitals already
        Engine::Color first;
        Engine::Color second;
    };

    // What one frame of animation depends on.
    struct Frame {
        float intensity = 1.0f;  // the definition's, times the effect preset's factor
        float pulse = 0.0f;      // sin(π t) of the running cue, 0 without one
        bool cueActive = false;
        float ambient = 0.0f;  // the intensity when ambient animation is on, else 0
        double clock = 0.0;
        bool vaeltriz = false;
    };

    RiftShowcaseOverlay() = default;
    ~RiftShowcaseOverlay();
    RiftShowcaseOverlay(const RiftShowcaseOverlay&) = delete;
    RiftShowcaseOverlay& operator=(const RiftShowcaseOverlay&) = delete;

    // Builds the overlay into `host` from the template (the fallback plate when null), with the sheet.
    void Build(Engine::Element& host, const Engine::LayoutDocument* layout,
               std::shared_ptr<const Engine::StyleSheet> sheet, const Look& look);
    // The overlay, the moment it is no longer a direct child of `host`, counts as gone.
    bool HangsIn(const Engine::Element* host) const;
    bool Exists() const { return static_cast<bool>(overlay_); }
    void Remove();

    void ShowCue(const std::string& quote, const std::string& eventTitle);
    void Animate(const Frame& frame);

    Engine::Element* Root() const { return overlay_.Get(); }

private:
    void BuildFallback(Engine::Element& overlay);
    void LookUp(Engine::Element& overlay);

    Engine::Weak<Engine::Element> overlay_;
    Engine::Weak<Engine::TextElement> name_;
    Engine::Weak<Engine::TextElement> quote_;
    Engine::Weak<Engine::TextElement> event_;
    Engine::Weak<Engine::Element> titlePlate_;
    Engine::Weak<Engine::Element> flash_;
    std::array<Engine::Weak<Engine::Element>, 3> cuts_;
    Engine::Weak<Engine::Element> orbA_;
    Engine::Weak<Engine::Element> orbB_;
    Engine::Weak<Engine::Element> scanline_;
    std::array<Engine::Weak<Engine::Element>, 5> waves_;
};

}  // namespace Velmo::RiftAAA
