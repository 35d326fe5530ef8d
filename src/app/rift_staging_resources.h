#pragma once

// The built-in resources of the Rift staging, read from the content folder: layout templates and style
// sheets under ui/, each read once (a missing file is remembered as missing, a broken one is logged once),
// the presentation catalogue and the heroes of the loaded content, and the lengths of sound files.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/content/content_database.h"
#include "game/screens/showcase/rift_builtin_resources.h"

namespace Velmo::App {

class RiftStagingResources final : public RiftAAA::RiftBuiltInResources {
public:
    RiftStagingResources(std::filesystem::path contentFolder, const ContentDatabase& content);

    const Engine::LayoutDocument* Document(const std::string& path) override;
    std::shared_ptr<const Engine::StyleSheet> Style(const std::string& path) override;
    const RiftPresentation::RiftPresentationCatalog* PresentationCatalog() override;
    std::vector<const UI::CharacterClassData*> HeroClasses() override;
    float ClipSeconds(const std::string& path) override;

private:
    std::filesystem::path folder_;
    const ContentDatabase& content_;
    std::map<std::string, std::unique_ptr<Engine::LayoutDocument>> documents_;
    std::map<std::string, std::shared_ptr<const Engine::StyleSheet>> styles_;
    std::map<std::string, float> clipSeconds_;
};

}  // namespace Velmo::App
