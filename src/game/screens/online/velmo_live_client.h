#pragma once

// Live operations in the lobby. While the lobby is shown and a player is signed in, the client polls the
// server's live snapshot every 85 s, turns its heroes and items into run-time definitions that join the
// lobby's roster and catalogue, downloads their pictures, shows a maintenance banner in the lobby header
// and a toast when new content arrives, and hosts the live world panel with its "MUNDO VIVO" dock button.
//
// It sits on the lobby root beside CityRPGMenu, added there by the session client's periodic check. Its
// units: this file's source (binding, polling, the reply, banner and toast), the run-time catalogue, the
// pictures, and the world panel. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/date_time.h"
#include "engine/core/lifetime.h"
#include "engine/core/preferences.h"
#include "engine/graphics/memory_image.h"
#include "engine/net/http_client.h"
#include "engine/scene/component.h"
#include "engine/ui/text_element.h"
#include "game/definitions/character_class_data.h"
#include "game/definitions/item_data.h"
#include "game/screens/online/live_records.h"

namespace Velmo::UI {
class CityRPGMenu;
}  // namespace Velmo::UI
namespace Velmo::Engine {
class GameObject;
class Image;
}  // namespace Velmo::Engine

namespace Velmo::Cloud {

class VelmoLiveClient final : public Engine::Component {
public:
    using Snapshot = LiveSnapshot;
    using Maintenance = LiveMaintenance;

    static constexpr Engine::Color Gold{0.96f, 0.79f, 0.48f, 1.0f};
    static constexpr Engine::Color Purple{0.73f, 0.61f, 1.0f, 1.0f};
    static constexpr Engine::Color Pale{0.95f, 0.94f, 0.9f, 1.0f};
    static constexpr Engine::Color Dim{0.65f, 0.7f, 0.79f, 1.0f};
    static constexpr Engine::Color Base{0.029f, 0.04f, 0.078f, 0.99f};
    static constexpr Engine::Color Panel{0.075f, 0.09f, 0.157f, 0.99f};
    static constexpr Engine::Color Edge{0.4f, 0.35f, 0.52f, 0.8f};

    static constexpr std::string_view KnownVersionPref = "velmo.live.knownVersion.";
    static constexpr std::string_view MediaPrefix = "/live-media/";
    static constexpr std::size_t MaxTextures = 16;
    static constexpr std::size_t MaxPictureBytes = std::size_t{2} * 1024 * 1024;
    static constexpr std::int32_t MaxPictureSide = 2048;
    static constexpr double PictureTimeout = 18.0;
    static constexpr double PollSeconds = 85.0;
    static constexpr double RetrySeconds = 20.0;
    static constexpr double ToastSeconds = 7.0;

    // The outside world: picture downloads and the known-version preference. Both must outlive it.
    struct Services {
        Engine::HttpClient& http;
        Engine::PreferenceStore& preferences;
    };

    explicit VelmoLiveClient(Services services) : services_(services) {}
    ~VelmoLiveClient() override;

    // Adds a client to the lobby root unless it has one.
    static void AttachTo(Engine::GameObject& lobbyRoot, Services services);

    // ---- Operations
    void TryBind();
    void Refresh();
    void ResetSession();
    void ReleaseSessionAssets();
    void ApplyRuntimeCatalog();
    void UpdateMaintenance();
    void Toast(std::string text);
    void ClearToast();
    // Whether an entry shows now, for this build.
    static bool Visible(const LiveEntry* entry);
    static bool Visible(const LiveEntry* entry, std::string_view appVersion, Engine::DateTime nowUtc);
    // Whether the app's version is below the entry's lowest: dotted numbers compare as numbers.
    static bool VersionBelow(std::string_view version, std::string_view minimum);
    // A media path that may be fetched: under "/live-media/" and never leaving it.
    static bool IsMediaPath(std::string_view path);

    // ---- World panel (live_world_panel.cpp)
    void BuildSpotlight();
    void UpdateSpotlight();
    void Open();
    void Close();
    void RenderCategories();
    void RenderPage();

    // ---- State, for tests and the panel
    const std::optional<Snapshot>& CurrentSnapshot() const { return snapshot_; }
    const std::string& LastVersion() const { return lastVersion_; }
    const std::string& ActivePage() const { return activePage_; }
    bool Bound() const { return bound_; }
    bool PanelOpen() const { return modal_.Get() != nullptr; }
    std::size_t TextureCount() const { return textures_.size(); }
    const UI::CharacterClassData* RuntimeHero(const std::string& slug) const;
    const RPG::ItemData* RuntimeItem(const std::string& slug) const;
    std::size_t RuntimeHeroCount() const { return runtimeHeroes_.size(); }
    std::size_t RuntimeItemCount() const { return runtimeItems_.size(); }
    // The name under which the picture of that full address is held, or "".
    std::string TextureName(const std::string& url) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    // A picture on its way, and those waiting for it, each handed its name once it is held.
    struct Download {
        Engine::RequestId request = 0;
        std::string url;
        std::vector<std::function<void(const std::string&)>> waiting;
    };

    UI::CityRPGMenu* FindLobby() const;
    void OnSnapshotReply(const std::string& requester, bool ok, const std::string& body);
    std::optional<std::string> DecideToast(const Snapshot& fresh, const std::string& known) const;
    void Unbind();

    // Pictures (live_pictures.cpp)
    void QueueSprite(const std::string& slug, const std::string& path, UI::CharacterClassData* hero,
                     RPG::ItemData* item);
    // `slug` is the key the definition is held under, which its id (normalised) may not spell the same.
    void AssignSprite(const std::string& slug, const std::string& path, UI::CharacterClassData* hero,
                      RPG::ItemData* item);
    void LoadArt(const std::string& path, Engine::Image& image);
    // Fetches the picture of the full address, or hands over the one held; `use` gets its name.
    void FetchPicture(const std::string& url, std::function<void(const std::string& name)> use);
    void OnPicture(std::uint64_t download, const std::string& url, Engine::HttpResponse response);
    void CancelDownloads();

    // Catalogue (live_catalog.cpp)
    void DropHero(const std::string& slug);
    void DropItem(const std::string& slug);

    // Panel (live_world_panel.cpp)
    void Card(const std::string& title, const std::string& description, const std::string& category,
              const LiveEntry* entry);
    bool ShownOnPage(const LiveEntry& entry) const;

    Services services_;
    std::map<std::string, Engine::MemoryImage> textures_;
    std::map<std::string, std::unique_ptr<UI::CharacterClassData>> runtimeHeroes_;
    std::map<std::string, std::unique_ptr<RPG::ItemData>> runtimeItems_;
    std::map<std::string, std::string> assetVersions_;
    std::optional<std::string> boundPlayer_;
    std::string lastVersion_;
    std::string activePage_ = "all";
    double nextPoll_ = 0.0;
    Engine::Weak<Engine::Element> root_;
    Engine::Weak<Engine::Element> modal_;
    Engine::Weak<Engine::Element> tileGrid_;
    Engine::Weak<Engine::Element> categories_;
    Engine::Weak<Engine::Label> versionLabel_;
    Engine::Weak<Engine::Label> sectionTitle_;
    Engine::Weak<Engine::Label> bannerLabel_;
    Engine::Weak<Engine::Label> toastLabel_;
    Engine::Weak<Engine::Button> liveButton_;
    // The banner when the document has no header line to hold it.
    std::unique_ptr<Engine::Label> orphanBanner_;
    std::optional<Snapshot> snapshot_;
    bool bound_ = false;
    // The session epoch of the request in flight: a request of an earlier sign-in no longer counts.
    std::optional<std::uint32_t> loading_;
    bool hasEverLoaded_ = false;
    Engine::DelayedCall bindRetry_;
    Engine::DelayedCall toastHide_;
    std::map<std::uint64_t, std::unique_ptr<Download>> downloads_;
    std::uint64_t lastDownload_ = 0;
};

}  // namespace Velmo::Cloud
