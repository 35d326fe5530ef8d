/*
 * Registers the single session client, sends the generic requests and holds the state that sign-in
 * and upload share. Get and Post test ready_ first, then pass through Request and Send, which ties
 * the reply to the session epoch at the time of sending. Saves arrive through QueueSave, go to the
 * account's cache file at once and wait in pending_ until Update starts an upload.
 * ResetCredentials raises the epoch, so replies of an ended session are discarded.
 */
#include "game/cloud/velmo_cloud_client.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/cloud/http_layer.h"
#include "game/cloud/session_screens.h"
#include "game/cloud/velmo_live_presence.h"
#include "game/player/player_data.h"
#include "game/save/save_system.h"

namespace Velmo::Cloud {
namespace {

VelmoCloudClient* g_instance = nullptr;

constexpr std::string_view kSignedOut = "Entre em uma conta primeiro.";

}  // namespace

// cache_ is built from the members because the services argument has already been moved from;
// services_ must stay declared before cache_ in the class.
VelmoCloudClient::VelmoCloudClient(CloudServices services, std::optional<VelmoCloudSettings> settings)
    : services_(std::move(services)),
      settings_(std::move(settings)),
      cache_(services_.files, services_.dataFolder) {}

VelmoCloudClient::~VelmoCloudClient() {
    if (g_instance == this) g_instance = nullptr;
    if (Save::CloudSession::Instance() == this) Save::CloudSession::SetInstance(nullptr);
}

VelmoCloudClient* VelmoCloudClient::Instance() { return g_instance; }

bool VelmoCloudClient::SessionReady() { return g_instance != nullptr && g_instance->ready_; }

VelmoCloudClient* VelmoCloudClient::ReadyInstance() { return SessionReady() ? g_instance : nullptr; }

void VelmoCloudClient::Awake() {
    // A second client destroys its own object and returns before registering, so the first keeps
    // its session and its place as CloudSession.
    if (g_instance != nullptr && g_instance != this) {
        GetScene().Destroy(Object());
        return;
    }
    g_instance = this;
    Object().SetKeptAcrossLoads(true);
    Save::CloudSession::SetInstance(this);
}

void VelmoCloudClient::OnDestroy() {
    cache_.Flush();
    if (g_instance == this) g_instance = nullptr;
    if (Save::CloudSession::Instance() == this) Save::CloudSession::SetInstance(nullptr);
}

void VelmoCloudClient::OnApplicationPause(bool paused) {
    // The player state saves on pause after this component (it wakes later); while in the background each
    // write goes to the disk at once, since the app may be killed there without another word.
    cache_.SetDurable(paused);
    if (paused) cache_.Flush();
}

void VelmoCloudClient::OnApplicationQuit() {
    cache_.SetDurable(true);
    cache_.Flush();
}

double VelmoCloudClient::Now() const { return Time().RealtimeSinceStart(); }

float VelmoCloudClient::SyncInterval() const { return Cloud::SyncInterval(Settings()); }

std::int32_t VelmoCloudClient::Timeout() const { return RequestTimeout(Settings()); }

std::string VelmoCloudClient::RememberedUsername() const {
    return services_.preferences.GetString(UsernamePref, "");
}

void VelmoCloudClient::Send(Engine::HttpRequest request, std::uint32_t epoch,
                            std::function<void(Engine::HttpResponse)> onReply) {
    services_.http.Send(
        std::move(request),
        [this, epoch, onReply = std::move(onReply)](Engine::HttpResponse response) {
            // A request sent in epoch 3 and answered after a sign-out made it 4 ends here without
            // a call.
            if (epoch != sessionEpoch_) return;
            onReply(std::move(response));
        },
        Token());
}

// Needs no session: it resolves the manifest afresh, probes the address found and leaves endpoint_
// and the signed-in state alone.
void VelmoCloudClient::CheckServer(Callback done) {
    ResolveEndpoint(
        services_.http, ManifestAddress(Settings(), services_.preferences), TimeoutSeconds(),
        [this, done = std::move(done)](const EndpointResolution& resolution) {
            if (!resolution.Ok()) {
                if (done) {
                    done(false, Engine::IsBlank(resolution.reason) ? "Não foi possível descobrir o servidor."
                                                                   : resolution.reason);
                }
                return;
            }
            Engine::HttpRequest probe;
            probe.url = resolution.address + "/health/ready";
            probe.timeoutSeconds = TimeoutSeconds();
            services_.http.Send(
                std::move(probe),
                [done, address = resolution.address](const Engine::HttpResponse& response) {
                    if (!done) return;
                    // Narrower than HttpSucceeded: a reply of 302 passes there but is reported
                    // here as a failure ending in "302".
                    if (response.TransportOk() && response.status >= 200 && response.status <= 299) {
                        done(true, "API ONLINE • Endereço encontrado automaticamente: " + address);
                        return;
                    }
                    const std::string why =
                        response.status < 1 ? ClientErrorText(response) : std::to_string(response.status);
                    done(false, "A API foi localizada, mas /health/ready não respondeu. " + why);
                },
                Token());
        },
        Token());
}

// The token, the base address and the epoch are all taken at the moment of sending, so the reply
// belongs to the session that asked. On failure the callback gets the text built by Message
// instead of the body.
void VelmoCloudClient::Request(Engine::HttpMethod method, const std::string& path,
                               std::optional<std::string> body, Callback done) {
    Send(JsonRequest(method, Url(path), std::move(body), token_.value_or(""), TimeoutSeconds()),
         sessionEpoch_, [done = std::move(done)](const Engine::HttpResponse& response) {
             if (!done) return;
             if (HttpSucceeded(response)) {
                 done(true, response.body);
             } else {
                 done(false, Message(response));
             }
         });
}

void VelmoCloudClient::Get(const std::string& path, Callback done) {
    if (!ready_) {
        if (done) done(false, std::string(kSignedOut));
        return;
    }
    Request(Engine::HttpMethod::Get, path, std::nullopt, std::move(done));
}

void VelmoCloudClient::Post(const std::string& path, std::optional<std::string> json, Callback done) {
    if (!ready_) {
        if (done) done(false, std::string(kSignedOut));
        return;
    }
    if (!IsAdmittedPostPath(path)) {
        if (done) done(false, "Rota não permitida.");
        return;
    }
    Request(Engine::HttpMethod::Post, path, std::move(json), std::move(done));
}

void VelmoCloudClient::Update() {
    if (!ready_) return;
    // A change waits in dirty_ while an upload runs, a conflict stands or the next sync time has
    // not come.
    if (dirty_ && !uploadRunning_ && !conflict_ && Now() >= nextSyncAt_) StartUpload();
    if (ready_ && Time().FrameCount() % 180 == 0) EnsureLobbyUI();
}

void VelmoCloudClient::EnsureLobbyUI() {
    auto* screens = GetScene().FindComponent<SessionScreens>(true);
    Engine::GameObject* lobby = screens != nullptr ? screens->LobbyRoot() : nullptr;
    if (lobby == nullptr) return;
    // This runs again on later passes, so an add-on must itself check whether its component is
    // already on the root.
    for (const LobbyAddOn& addOn : lobbyAddOns_) addOn(*lobby);
}

void VelmoCloudClient::Logout() {
    // The session's last writes are made durable while the player id still names the files.
    cache_.Flush();
    if (Player::PlayerData* player = Player::PlayerData::Instance()) player->UnloadAccount(false);
    Save::SaveSystem::ClearSession();
    ResetCredentials();
    if (auto* screens = GetScene().FindComponent<SessionScreens>(true)) screens->ShowStartScreen();
}

// Returns the client to the signed-out state. endpoint_, warning_ and mutationNumber_ are left as
// they are; the next complete login reply resets the latter two.
void VelmoCloudClient::ResetCredentials() {
    ready_ = false;
    ++sessionEpoch_;
    token_.reset();
    playerId_.reset();
    username_.reset();
    pending_.reset();
    cloudVersion_ = 0;
    conflict_ = false;
    // Cleared by hand: Update starts no upload while it is set, and a reply that Send drops for
    // its old epoch cannot clear it.
    uploadRunning_ = false;
    dirty_ = false;
    failureCount_ = 0;
    sent_ = {};
    Save::SaveSystem::ClearSession();
}

bool VelmoCloudClient::QueueSave(const Save::PlayerSaveData& save) {
    // Refuses a save of another account, which would otherwise replace this player's pending
    // change and cache; ids compare without regard to case.
    if (!ready_ || !playerId_ || !Engine::EqualsIgnoreCase(save.accountId, *playerId_)) return false;
    pending_ = save;
    dirty_ = true;
    ++mutationNumber_;
    // False here means only that the cache write failed; the change stays in pending_ and is still
    // due for upload.
    return WriteAccountCache(*pending_, true);
}

bool VelmoCloudClient::WriteAccountCache(const Save::PlayerSaveData& save, bool pending) {
    if (!playerId_ || Engine::IsBlank(*playerId_)) return false;
    // Records the server version the save builds on. At the next sign-in ApplyPendingCache
    // compares it with the server's to decide whether a pending change can still be taken up.
    return cache_.Write(*playerId_, CacheView{SchemaVersion, cloudVersion_, pending, &save}).Ok();
}

VelmoCloudClient* CreateCloudSessionObject(Engine::Scene& scene, CloudServices services,
                                           std::optional<VelmoCloudSettings> settings) {
    if (VelmoCloudClient::Instance() != nullptr) return nullptr;
    Engine::GameObject& object = scene.CreateObject(std::string(VelmoCloudClient::ObjectName));
    object.SetKeptAcrossLoads(true);
    auto* client = object.AddComponent<VelmoCloudClient>(std::move(services), std::move(settings));
    object.AddComponent<VelmoLivePresence>();
    return client;
}

}  // namespace Velmo::Cloud
