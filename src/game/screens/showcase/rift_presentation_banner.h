#pragma once

// The presentation's title banner in the lower left corner of the combat screen: the hero's title or a
// caption over the profile's intro line, bordered in the profile's colour, fading out over the last third
// of a second it is due to show. It hangs directly in the combat document's root and is built again when
// that root changes (the screen rebuilds its tree at every enabling).

#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/lifetime.h"
#include "engine/ui/element.h"
#include "engine/ui/text_element.h"

namespace Velmo::RiftPresentation {

class RiftPresentationBanner {
public:
    static constexpr const char* kName = "rift-presentation-banner";

    RiftPresentationBanner() = default;
    ~RiftPresentationBanner();
    RiftPresentationBanner(const RiftPresentationBanner&) = delete;
    RiftPresentationBanner& operator=(const RiftPresentationBanner&) = delete;

    // Builds the banner, hidden, into `root` unless it already hangs directly there; a null root does
    // nothing.
    void Ensure(Engine::Element* root);
    bool Exists() const { return static_cast<bool>(banner_); }
    // Shows the title and subtitle at full opacity, bordered in `color` at alpha 0.58.
    void Show(const std::string& title, const std::string& subtitle, Engine::Color color);
    // Shown while `remaining` > 0, at opacity clamp01(3 × remaining).
    void Upkeep(double remaining);
    void Hide();
    // Takes the banner out of the tree.
    void Remove();

    Engine::Element* Element() const { return banner_.Get(); }

private:
    Engine::Weak<Engine::Element> root_;
    Engine::Weak<Engine::Element> banner_;
    Engine::Weak<Engine::Label> title_;
    Engine::Weak<Engine::Label> subtitle_;
};

}  // namespace Velmo::RiftPresentation
