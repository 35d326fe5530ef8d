#pragma once

// What the Rift staging loads by name from the game's built-in resources: overlay templates and style
// sheets, the presentation catalogue, the hero classes the game holds, and how long a clip plays. The app
// installs one for the content folder; without one every asset reads as missing and the staging falls back
// on what it builds in code.

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/layout_document.h"
#include "engine/ui/style_sheet.h"

namespace Velmo::UI {
class CharacterClassData;
}

namespace Velmo::RiftPresentation {
struct RiftPresentationCatalog;
}

namespace Velmo::RiftAAA {

class RiftBuiltInResources {
public:
    virtual ~RiftBuiltInResources() = default;

    // By asset path under the content folder ("ui/RiftShowcase/Universal/Combat.xml"); null when absent.
    virtual const Engine::LayoutDocument* Document(const std::string& path) = 0;
    virtual std::shared_ptr<const Engine::StyleSheet> Style(const std::string& path) = 0;
    virtual const RiftPresentation::RiftPresentationCatalog* PresentationCatalog() = 0;
    virtual std::vector<const UI::CharacterClassData*> HeroClasses() = 0;
    // Seconds; 0 for a clip that cannot be read.
    virtual float ClipSeconds(const std::string& path) = 0;

    // The installed resources, or null.
    static RiftBuiltInResources* Current();
    // Null uninstalls.
    static void Install(RiftBuiltInResources* resources);
};

// The asset paths of a named template and its style sheet: "RiftShowcase/vaeltriz/Combat" lives at
// "ui/RiftShowcase/vaeltriz/Combat.xml" and ".css".
std::string TemplatePathOf(const std::string& name);
std::string StylePathOf(const std::string& name);

}  // namespace Velmo::RiftAAA
