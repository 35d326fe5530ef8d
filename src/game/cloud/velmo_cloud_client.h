#pragma once

// The game's one session client and its only road to the server. It finds the server through the
// endpoint manifest, signs a player in or registers one, fetches the account's save or creates it, takes
// up a change an earlier run left in the account's cache file, installs the save, and from then on keeps
// the server's copy current with versioned uploads. Every other online feature reaches the server through
// its authenticated Get and Post.
//
// It lives on one object kept for the whole run of the app (CreateCloudSessionObject) and is the save
// store's registered CloudSession while it exists. Replies to requests started before a sign-out, or before
// a new sign-in began, are dropped without a call: callbacks never see data of an account that has gone.
//
// The sign-in and the upload live in their own source files; this one holds the state, the accessors and
// the generic requests. Main thread only.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/file_system.h"
#include "engine/core/preferences.h"
#include "engine/net/http_client.h"
#include "engine/scene/component.h"
#include "game/cloud/account_cache.h"
#include "game/cloud/cloud_records.h"
#include "game/cloud/cloud_settings.h"
#include "game/cloud/endpoint_discovery.h"
#include "game/save/cloud_session.h"
#include "game/save/player_save_data.h"

namespace Velmo::Engine {
class GameObject;
class Scene;
}  // namespace Velmo::Engine

namespace Velmo::Cloud {

// The outside world as the client reaches it. All must outlive the client.
struct CloudServices {
    Engine::HttpClient& http;
    Engine::FileSystem& files;
    Engine::PreferenceStore& preferences;
    // The app's data folder, where the account cache files live.
    std::filesystem::path dataFolder;
};

class VelmoCloudClient final : public Engine::Component, public Save::CloudSession {
public:
    static constexpr int kPriority = -980;
    static constexpr std::int32_t SchemaVersion = Save::kSaveSchemaVersion;
    static constexpr std::string_view UsernamePref = "velmo012.lastUsername";
    static constexpr std::string_view ObjectName = "[VELMO] Cloud Session 0.2.0";

    using Callback = std::function<void(bool ok, std::string text)>;
    // Adds one of the lobby's online components to the lobby root when the root has none of its kind.
    using LobbyAddOn = std::function<void(Engine::GameObject& lobbyRoot)>;

    // No settings: the defaults of VelmoCloudSettings' absence (3 s sync, 15 s time-out, built-in manifest).
    VelmoCloudClient(CloudServices services, std::optional<VelmoCloudSettings> settings);
    ~VelmoCloudClient() override;

    // The single client, or nullptr.
    static VelmoCloudClient* Instance();
    // True only while the client exists and a signed-in account's save is installed.
    static bool SessionReady();
    // The single client while SessionReady, else nullptr.
    static VelmoCloudClient* ReadyInstance();

    // ---- CloudSession
    bool IsSessionReady() const override { return ready_; }
    std::string PlayerId() const override { return playerId_.value_or(""); }
    std::string Username() const override { return username_.value_or(""); }
    // Keeps a deep copy as the pending upload and rewrites the account's cache file; see CloudSession.
    bool QueueSave(const Save::PlayerSaveData& save) override;

    // ---- State read by the screens
    bool IsSyncPending() const { return ready_ && dirty_; }
    bool HasConflict() const { return conflict_; }
    bool SigningIn() const { return signingIn_; }
    const std::string& LastWarning() const { return warning_; }
    // The API base address of the last sign-in, kept after sign-out; "" before one.
    const std::string& Endpoint() const { return endpoint_; }
    std::int32_t ServerSaveVersion() const { return cloudVersion_; }
    // Changes at every sign-out and sign-in, so a caller can tell a request of an ended session apart.
    std::uint32_t SessionEpoch() const { return sessionEpoch_; }
    std::string RememberedUsername() const;
    float SyncInterval() const;
    std::int32_t Timeout() const;
    std::filesystem::path CachePath() const { return cache_.CachePath(playerId_); }

    // ---- Operations
    // Checks that the manifest names a server and that its health probe answers; calls back once.
    void CheckServer(Callback done);
    // Authenticated GET of the endpoint followed by `path`. Signed out: false and "Entre em uma conta
    // primeiro." at once. The callback comes at most once.
    void Get(const std::string& path, Callback done);
    // Authenticated POST, for the admitted paths only (IsAdmittedPostPath); others answer "Rota não
    // permitida.". A missing body is sent as "{}".
    void Post(const std::string& path, std::optional<std::string> json, Callback done);
    // Checks the typed name and password, then signs in (or registers) and installs the account's save.
    // Calls back exactly once: false with the reason, or true with "" or a note on the device's cache.
    void Authenticate(const std::string& username, std::string password, bool registerAccount, Callback done);
    // Forgets the player and the session (remembered names and stored passwords stay) and shows the start
    // screen. The cache file is made durable first.
    void Logout();

    void AddLobbyAddOn(LobbyAddOn addOn) { lobbyAddOns_.push_back(std::move(addOn)); }

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    struct SignIn;

    double Now() const;
    // The settings in the form the settings' readers take: nullptr means the defaults.
    const VelmoCloudSettings* Settings() const { return settings_ ? &*settings_ : nullptr; }
    double TimeoutSeconds() const { return Timeout(); }
    std::string Url(std::string_view path) const { return endpoint_ + std::string(path); }
    // Sends and hands the reply on only while the session epoch is still `epoch`.
    void Send(Engine::HttpRequest request, std::uint32_t epoch,
              std::function<void(Engine::HttpResponse)> onReply);
    void Request(Engine::HttpMethod method, const std::string& path, std::optional<std::string> body,
                 Callback done);

    // Sign-in (velmo_cloud_client_sign_in.cpp)
    void SendForSignIn(Engine::HttpRequest request, std::shared_ptr<SignIn> signIn,
                       std::function<void(Engine::HttpResponse)> onReply);
    void OnEndpointForSignIn(const std::shared_ptr<SignIn>& signIn, EndpointResolution resolution);
    void OnLoginReply(const std::shared_ptr<SignIn>& signIn, const Engine::HttpResponse& response);
    void OnSaveReply(const std::shared_ptr<SignIn>& signIn, const Engine::HttpResponse& response);
    void OnCreationReply(const std::shared_ptr<SignIn>& signIn, Save::PlayerSaveData fresh,
                         const Engine::HttpResponse& response);
    // False when a pending cache had to be set aside and could not be.
    bool ApplyPendingCache(SignIn& signIn, const Save::PlayerSaveData& serverSave);
    void FinishSignIn(SignIn& signIn);
    void FailSignIn(SignIn& signIn, std::string message, bool resetCredentials);
    void ResetCredentials();

    // Upload (velmo_cloud_client_upload.cpp)
    void StartUpload();
    // `firstSent`: this upload was the first to carry the snapshot on its base.
    void OnUploadReply(std::uint32_t epoch, std::int32_t mutation, std::int32_t expected, bool firstSent,
                       Save::PlayerSaveData snapshot, const Engine::HttpResponse& response);
    void OnConflictCheck(std::int32_t mutation, std::int32_t expected, const Save::PlayerSaveData& snapshot,
                         const Engine::HttpResponse& response);
    void OnConfirmed(std::int32_t version, bool newestConfirmed, const Save::PlayerSaveData& snapshot);
    void StopUploads(std::string warning);
    void RecordFailure(std::string warning);
    void EndUpload();
    // True when the snapshot was not among those sent on this base before.
    bool RememberSent(const Save::PlayerSaveData& snapshot, std::int32_t expected);
    void ForgetSent(const Save::PlayerSaveData& snapshot, std::int32_t expected);
    bool WriteAccountCache(const Save::PlayerSaveData& save, bool pending);
    void EnsureLobbyUI();

    CloudServices services_;
    std::optional<VelmoCloudSettings> settings_;
    AccountCache cache_;
    std::vector<LobbyAddOn> lobbyAddOns_;

    std::optional<std::string> token_;
    std::optional<std::string> playerId_;
    std::optional<std::string> username_;
    std::string endpoint_;
    bool ready_ = false;
    bool signingIn_ = false;
    bool uploadRunning_ = false;
    bool dirty_ = false;
    bool conflict_ = false;
    std::int32_t cloudVersion_ = 0;
    std::int32_t mutationNumber_ = 0;
    std::uint32_t sessionEpoch_ = 0;
    std::int32_t failureCount_ = 0;
    double nextSyncAt_ = 0.0;
    std::optional<Save::PlayerSaveData> pending_;
    std::string warning_;
    // Snapshots sent on the current base version whose reply has not confirmed them.
    SentSnapshots sent_;
};

// Creates the session's object, kept across scene loads, with the client and its presence on it; nothing when
// a client exists already. Call before the first scene loads.
VelmoCloudClient* CreateCloudSessionObject(Engine::Scene& scene, CloudServices services,
                                           std::optional<VelmoCloudSettings> settings);

}  // namespace Velmo::Cloud
