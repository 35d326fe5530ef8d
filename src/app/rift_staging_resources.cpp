/*
 * Serves layouts, style sheets and sound lengths from the content folder, and the catalogue and
 * heroes from the loaded content. The file lookups share one pattern: the first request for a path
 * adds a cache entry and tries to fill it, and later requests return that entry whatever came of
 * the attempt. Content is held by reference, so the database must outlive this object.
 */
#include "app/rift_staging_resources.h"

#include <system_error>

#include "engine/audio/sound_file.h"
#include "engine/core/log.h"
#include "game/definitions/character_class_data.h"
#include "game/definitions/rift_presentation_profile.h"

namespace Velmo::App {

namespace {

constexpr std::string_view kLogPrefix = "[Velmo RiftAAA] ";

// The error_code overload makes a failed lookup count as "no file" instead of throwing.
bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

RiftStagingResources::RiftStagingResources(std::filesystem::path contentFolder,
                                           const ContentDatabase& content)
    : folder_(std::move(contentFolder)), content_(content) {}

const Engine::LayoutDocument* RiftStagingResources::Document(const std::string& path) {
    // The entry starts as a null pointer and stays null when the file is missing or broken, so a
    // failure is not retried. A file added later goes unnoticed by this object.
    auto [entry, added] = documents_.try_emplace(path);
    if (added) {
        const std::filesystem::path file = folder_ / path;
        // Most heroes have no template of their own: absence is the normal case, not a fault.
        if (IsFile(file)) {
            if (auto parsed = Engine::LoadLayoutDocument(file)) {
                entry->second = std::make_unique<Engine::LayoutDocument>(std::move(*parsed));
            } else {
                Engine::Log::Warning(std::string(kLogPrefix) + parsed.Error());
            }
        }
    }
    // The cache keeps ownership. Entries are never erased or replaced, so the pointer holds for as
    // long as this object lives.
    return entry->second.get();
}

std::shared_ptr<const Engine::StyleSheet> RiftStagingResources::Style(const std::string& path) {
    auto [entry, added] = styles_.try_emplace(path);
    if (added) {
        const std::filesystem::path file = folder_ / path;
        // A missing sheet passes silently; only one that exists but does not load is logged.
        if (IsFile(file)) {
            if (auto sheet = Engine::LoadStyleSheet(file)) {
                entry->second = std::make_shared<const Engine::StyleSheet>(std::move(*sheet));
            } else {
                Engine::Log::Warning(std::string(kLogPrefix) + sheet.Error());
            }
        }
    }
    return entry->second;
}

const RiftPresentation::RiftPresentationCatalog* RiftStagingResources::PresentationCatalog() {
    return content_.Single<RiftPresentation::RiftPresentationCatalog>();
}

std::vector<const UI::CharacterClassData*> RiftStagingResources::HeroClasses() {
    return content_.All<UI::CharacterClassData>();
}

float RiftStagingResources::ClipSeconds(const std::string& path) {
    // Zero also stands for a file whose length could not be read, and that answer is cached too.
    auto [entry, added] = clipSeconds_.try_emplace(path, 0.0f);
    if (added) {
        if (auto seconds = Engine::SoundFileSeconds(folder_ / path))
            entry->second = static_cast<float>(*seconds);
    }
    return entry->second;
}

}  // namespace Velmo::App
