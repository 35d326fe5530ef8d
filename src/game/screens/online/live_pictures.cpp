// The pictures of the live catalogue: downloaded from the API's own address under "/live-media/", checked
// by their header before anything decodes them, and held in memory under names that heroes, items and
// the world panel's cards show like any asset. At most 16 are held.

#include "engine/core/asset.h"
#include "engine/core/text.h"
#include "engine/graphics/image_decoder.h"
#include "engine/scene/weak_handle.h"
#include "engine/ui/image.h"
#include "game/cloud/velmo_cloud_client.h"
#include "game/definitions/character_class_data.h"
#include "game/definitions/item_data.h"
#include "game/screens/online/velmo_live_client.h"

namespace Velmo::Cloud {

namespace {

// Turns a media path into a texture name and hands that name to whoever asked. `QueueSprite` and
// `AssignSprite` do so for heroes and items and `LoadArt` for card images; both routes check the
// path and meet in `FetchPicture`, which reuses a held texture, joins a running download or starts
// one. `OnPicture` ends a download by storing the texture and calling the waiting callbacks. Since
// the target may vanish meanwhile, each callback finds it again before touching it.
constexpr Engine::ImageLimits kPictureLimits{.maxBytes = VelmoLiveClient::MaxPictureBytes,
                                             .maxWidth = VelmoLiveClient::MaxPictureSide,
                                             .maxHeight = VelmoLiveClient::MaxPictureSide};

}  // namespace

// Two dots are refused anywhere, even inside a name. Below the prefix, "heroes/a.png" passes as
// "heroes" and "a.png", while "heroes/" fails on the blank segment after its last slash.
bool VelmoLiveClient::IsMediaPath(std::string_view path) {
    if (!path.starts_with(MediaPrefix) || path.find("..") != std::string_view::npos) return false;
    // Every name below the folder is a real one: no blank or "." segment that would name the folder itself.
    std::string_view rest = path.substr(MediaPrefix.size());
    while (true) {
        const std::size_t slash = rest.find('/');
        // Without a slash `slash` is `npos`, and `substr` then takes all that remains, so the last
        // segment is checked like the others.
        const std::string_view segment = rest.substr(0, slash);
        if (Engine::IsBlank(segment) || segment == ".") return false;
        if (slash == std::string_view::npos) return true;
        rest.remove_prefix(slash + 1);
    }
}

// Expects the full URL, as `textures_` is keyed by it, not the path from the document. The result
// is empty when the picture is not held.
std::string VelmoLiveClient::TextureName(const std::string& url) const {
    const auto found = textures_.find(url);
    return found == textures_.end() ? std::string() : found->second.Name();
}

void VelmoLiveClient::QueueSprite(const std::string& slug, const std::string& path,
                                  UI::CharacterClassData* hero, RPG::ItemData* item) {
    if (!IsMediaPath(path)) return;
    // The prefix keeps a hero and an item with the same slug apart. `DropHero` and `DropItem`
    // build the same keys to erase them.
    const std::string key = (hero != nullptr ? "hero:" : "item:") + slug;
    if (const auto known = assetVersions_.find(key); known != assetVersions_.end() && known->second == path)
        return;
    // Stored before the download, so a failed one is not tried again for the same path.
    assetVersions_[key] = path;
    AssignSprite(slug, path, hero, item);
}

void VelmoLiveClient::AssignSprite(const std::string& slug, const std::string& path,
                                   UI::CharacterClassData* hero, RPG::ItemData* item) {
    VelmoCloudClient* client = VelmoCloudClient::ReadyInstance();
    if (client == nullptr) return;
    // The definitions are looked up again by slug when the picture arrives: either may be gone by then.
    const std::string heroSlug = hero != nullptr ? slug : std::string();
    const std::string itemSlug = item != nullptr ? slug : std::string();
    // These addresses are only compared when the picture arrives, not followed, since the objects
    // may be destroyed by then.
    const UI::CharacterClassData* heroAt = hero;
    const RPG::ItemData* itemAt = item;
    FetchPicture(client->Endpoint() + path,
                 [this, heroSlug, itemSlug, heroAt, itemAt](const std::string& name) {
                     Engine::Result<Engine::AssetPath> sprite = Engine::AssetPath::Parse(name);
                     if (!sprite) return;
                     if (!heroSlug.empty()) {
                         const auto held = runtimeHeroes_.find(heroSlug);
                         // The slug alone is not enough: the hero may have been dropped and made
                         // again during the download, and a replacement at another address is left
                         // alone.
                         if (held != runtimeHeroes_.end() && held->second.get() == heroAt) {
                             UI::CharacterClassData& h = *held->second;
                             // `ConfigureLive` takes the whole definition at once, so the present
                             // values are read back and passed again with only the sprite changed.
                             h.ConfigureLive(h.ClassId(), h.ClassName(), h.ShortTitle(), h.Description(),
                                             static_cast<std::int32_t>(h.Rarity()), h.Dodge(),
                                             h.CounterAttack(), h.ObtainableByGacha(), *sprite);
                         }
                     }
                     if (!itemSlug.empty()) {
                         const auto held = runtimeItems_.find(itemSlug);
                         if (held != runtimeItems_.end() && held->second.get() == itemAt) {
                             RPG::ItemData& i = *held->second;
                             // Copied before the item is rewritten, so the argument does not
                             // depend on the list being replaced.
                             const std::vector<RPG::RPGEffect> effects = i.Effects();
                             i.ConfigureLive(i.ItemId(), i.DisplayName(), i.Description(),
                                             static_cast<std::int32_t>(i.ItemType()),
                                             static_cast<std::int32_t>(i.Rarity()), i.MaxStack(),
                                             i.BuyPrice(), i.SellPrice(), *sprite, effects);
                         }
                     }
                 });
}

// Leaves `assetVersions_` alone, so every redrawn card asks again: a held picture is served at
// once, and one that failed is downloaded anew.
void VelmoLiveClient::LoadArt(const std::string& path, Engine::Image& image) {
    if (!IsMediaPath(path)) return;
    VelmoCloudClient* client = VelmoCloudClient::ReadyInstance();
    if (client == nullptr) return;
    // The card can be cleared while the download runs, so the image is held weakly and a late
    // picture for it is dropped.
    const Engine::Weak<Engine::Image> target = Engine::MakeWeak(image);
    FetchPicture(client->Endpoint() + path, [target](const std::string& name) {
        if (Engine::Image* shown = target.Get()) shown->Source(name);
    });
}

// `use` may run before this returns, when the texture is held, or later from `OnPicture`. If the
// download fails or is cancelled it is not called at all.
void VelmoLiveClient::FetchPicture(const std::string& url, std::function<void(const std::string& name)> use) {
    if (const auto held = textures_.find(url); held != textures_.end()) {
        use(held->second.Name());
        return;
    }
    // One request serves all who want the same URL; later callers only join its waiting list.
    for (auto& [id, download] : downloads_) {
        if (download->url == url) {
            download->waiting.push_back(std::move(use));
            return;
        }
    }
    // Downloads are known by number rather than URL, so a late answer to a cancelled one cannot be
    // taken for a newer request to the same address.
    const std::uint64_t id = ++lastDownload_;
    auto download = std::make_unique<Download>();
    download->url = url;
    download->waiting.push_back(std::move(use));
    Engine::HttpRequest request;
    request.method = Engine::HttpMethod::Get;
    request.url = url;
    request.timeoutSeconds = PictureTimeout;
    request.maxResponseBytes = MaxPictureBytes;
    download->request = services_.http.Send(
        std::move(request),
        [this, id, url](Engine::HttpResponse response) { OnPicture(id, url, std::move(response)); }, Token());
    // Stored only after `Send` has returned, as the entry carries the request needed for
    // cancelling. An answer delivered inside `Send` itself would find no entry in `OnPicture`.
    downloads_.emplace(id, std::move(download));
}

void VelmoLiveClient::OnPicture(std::uint64_t id, const std::string& url, Engine::HttpResponse response) {
    const auto found = downloads_.find(id);
    if (found == downloads_.end()) return;
    // Taken out of the map before the callbacks run, so the waiting list stays alive in this
    // function whatever they do to `downloads_`.
    std::unique_ptr<Download> download = std::move(found->second);
    downloads_.erase(found);
    if (!response.TransportOk() || response.status < 200 || response.status >= 300) return;
    if (!VelmoCloudClient::SessionReady()) return;
    if (!textures_.contains(url)) {
        const std::vector<std::uint8_t> bytes(response.body.begin(), response.body.end());
        // The header is read first, so a picture too large to hold costs nothing to refuse.
        Engine::Result<Engine::MemoryImage> image = Engine::MemoryImage::Create(bytes, kPictureLimits);
        // The decoded pixels are thrown away: the decoding only proves that the body is a readable
        // image as well as the header.
        if (!image || !Engine::DecodeImage(bytes, kPictureLimits)) return;
        // At the limit the new picture is refused and no older one is evicted; its callbacks are
        // not called.
        if (textures_.size() >= MaxTextures) return;
        textures_.emplace(url, std::move(*image));
    }
    // `at` cannot fail here: the URL was either held already or has just been stored.
    const std::string name = textures_.at(url).Name();
    for (const auto& use : download->waiting) use(name);
}

// The waiting callbacks are discarded without being called, and an answer that still arrives finds
// no entry.
void VelmoLiveClient::CancelDownloads() {
    for (const auto& [id, download] : downloads_) services_.http.Cancel(download->request);
    downloads_.clear();
}

}  // namespace Velmo::Cloud
