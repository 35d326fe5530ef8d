// Sign-in: the input rules, the login or registration, the save fetch or creation, the pending-cache
// decision and the finish that installs the save.

#include <algorithm>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "game/cloud/http_layer.h"
#include "game/cloud/save_digest.h"
#include "game/cloud/velmo_cloud_client.h"
#include "game/cloud/velmo_profile_memory.h"
#include "game/save/save_system.h"

namespace Velmo::Cloud {
namespace {

constexpr std::string_view kRecovered = "Progresso pendente recuperado deste dispositivo; sincronizando.";
constexpr std::string_view kArchived = "Progresso local divergente arquivado; versão da nuvem preservada.";
constexpr std::string_view kArchiveFailed =
    "Não foi possível guardar à parte o progresso pendente deste dispositivo; nada foi apagado. Tente "
    "novamente.";

// Works on bytes, and only the listed ASCII characters pass: "ana_1" is valid, while "maçã" is
// not, since the bytes of its accented letters match no range.
bool IsValidUsername(std::string_view name) {
    if (name.size() < 3 || name.size() > 24) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

}  // namespace

// One sign-in in progress.
struct VelmoCloudClient::SignIn {
    std::string username;
    std::string password;
    bool registerAccount = false;
    Callback done;
    // The session epoch this sign-in belongs to, taken after any earlier session was signed out.
    std::uint32_t epoch = 0;
    // The save to install. FinishSignIn dereferences it unchecked, so it must be set before that
    // call.
    std::optional<Save::PlayerSaveData> working;
};

void VelmoCloudClient::Authenticate(const std::string& username, std::string password, bool registerAccount,
                                    Callback done) {
    // Holds done by reference, so it may be used only until done is moved into the SignIn below.
    auto refuse = [&done](std::string_view message) {
        if (done) done(false, std::string(message));
    };
    if (signingIn_) return refuse("Autenticação já em andamento.");
    std::string name = Engine::Trim(username);
    if (!IsValidUsername(name)) return refuse("Usuário: 3 a 24 caracteres (letras, números, _ ou -).");
    if (registerAccount) {
        // Applies to registration only; a login sends any non-empty password and leaves the
        // verdict to the server. Both ends are accepted: 10 and 128 pass, 9 and 129 do not.
        const std::size_t length = Engine::Utf16Length(password);
        if (length < 10 || length > 128) return refuse("Senha: de 10 a 128 caracteres.");
    }
    if (password.empty()) return refuse("Digite a senha.");

    auto signIn = std::make_shared<SignIn>();
    signIn->username = std::move(name);
    signIn->password = std::move(password);
    signIn->registerAccount = registerAccount;
    signIn->done = std::move(done);
    signingIn_ = true;
    ResolveEndpoint(
        services_.http, ManifestAddress(Settings(), services_.preferences), TimeoutSeconds(),
        [this, signIn](EndpointResolution resolution) { OnEndpointForSignIn(signIn, std::move(resolution)); },
        Token());
}

// A failure after signingIn_ is set must end here, or later attempts would be refused as already
// running. The flag falls before the callback, so the callback may start a new attempt.
void VelmoCloudClient::FailSignIn(SignIn& signIn, std::string message, bool resetCredentials) {
    if (resetCredentials) ResetCredentials();
    signingIn_ = false;
    signIn.password.clear();
    if (signIn.done) signIn.done(false, std::move(message));
}

// Unlike in Send, a stale epoch does not silence the reply: the caller is still told, because
// Authenticate promises one callback. No reset is asked for, since the one that raised the epoch
// has already been made.
void VelmoCloudClient::SendForSignIn(Engine::HttpRequest request, std::shared_ptr<SignIn> signIn,
                                     std::function<void(Engine::HttpResponse)> onReply) {
    services_.http.Send(
        std::move(request),
        [this, signIn = std::move(signIn), onReply = std::move(onReply)](Engine::HttpResponse response) {
            // A sign-out while signing in drops the session this sign-in was building.
            if (signIn->epoch != sessionEpoch_) return FailSignIn(*signIn, "Autenticação cancelada.", false);
            onReply(std::move(response));
        },
        Token());
}

void VelmoCloudClient::OnEndpointForSignIn(const std::shared_ptr<SignIn>& signIn,
                                           EndpointResolution resolution) {
    if (!resolution.Ok()) return FailSignIn(*signIn, std::move(resolution.reason), false);
    // Only now does an earlier session end; a failed resolution above leaves it signed in. The
    // epoch must be read after this: if Logout raises it from 4 to 5, a recorded 4 would make the
    // login reply look cancelled.
    if (ready_) Logout();
    endpoint_ = std::move(resolution.address);
    signIn->epoch = sessionEpoch_;
    Credentials credentials{signIn->username, signIn->password};
    signIn->password.clear();
    const char* route = signIn->registerAccount ? "/api/auth/register" : "/api/auth/login";
    SendForSignIn(
        JsonRequest(Engine::HttpMethod::Post, Url(route), Engine::ToJson(credentials), "", TimeoutSeconds()),
        signIn, [this, signIn](const Engine::HttpResponse& response) { OnLoginReply(signIn, response); });
}

void VelmoCloudClient::OnLoginReply(const std::shared_ptr<SignIn>& signIn,
                                    const Engine::HttpResponse& response) {
    // Nothing of the session is stored until the reply has proved complete, which is why the
    // failures here ask for no reset.
    if (!HttpSucceeded(response)) return FailSignIn(*signIn, Message(response), false);
    Engine::Result<std::optional<LoginResult>> read = ReadReply<LoginResult>(response.body);
    if (!read) return FailSignIn(*signIn, "Resposta inválida de login: " + read.Error(), false);
    const std::optional<LoginResult>& login = *read;
    if (!login || !login->player || Engine::IsBlank(login->accessToken) ||
        Engine::IsBlank(login->player->id)) {
        return FailSignIn(*signIn, "Resposta de autenticação incompleta.", false);
    }

    // ready_ stays false, so Get, Post and QueueSave still refuse. The pending state and the flags
    // start from nothing because ApplyPendingCache and FinishSignIn build on them.
    token_ = login->accessToken;
    playerId_ = login->player->id;
    username_ = login->player->username;
    warning_.clear();
    pending_.reset();
    cloudVersion_ = 0;
    dirty_ = false;
    conflict_ = false;
    mutationNumber_ = 0;
    sent_ = {};
    SendForSignIn(
        JsonRequest(Engine::HttpMethod::Get, Url("/api/save"), std::nullopt, *token_, TimeoutSeconds()),
        signIn, [this, signIn](const Engine::HttpResponse& reply) { OnSaveReply(signIn, reply); });
}

void VelmoCloudClient::OnSaveReply(const std::shared_ptr<SignIn>& signIn,
                                   const Engine::HttpResponse& response) {
    // Only a real 404 means the account has no save. Treating a lost connection or a 500 the same
    // way could put a fresh save in place of existing progress.
    const bool missing = response.TransportOk() && response.status == 404;
    std::optional<CloudRecord> record;
    if (!missing) {
        if (!HttpSucceeded(response)) {
            return FailSignIn(*signIn, "Não foi possível obter o save: " + Message(response), true);
        }
        if (IsNullReply(response.body)) return FailSignIn(*signIn, "Save remoto inválido.", true);
        Engine::Result<CloudRecord> read = ReadCloudRecord(response.body);
        if (!read) return FailSignIn(*signIn, "Save remoto inválido: " + read.Error(), true);
        // An absent save is a broken reply, never an empty document to replace the player's progress with.
        if (!read->save) return FailSignIn(*signIn, "Save remoto inválido.", true);
        record = std::move(*read);
    }

    // Both the record and the document inside it must be of the current schema or newer; one older
    // number is enough to take the fresh path.
    if (record && record->schemaVersion >= SchemaVersion &&
        record->save->velmoBuildSchemaVersion >= SchemaVersion) {
        cloudVersion_ = record->version;
        signIn->working = std::move(*record->save);
        if (!ApplyPendingCache(*signIn, *signIn->working))
            return FailSignIn(*signIn, std::string(kArchiveFailed), true);
        return FinishSignIn(*signIn);
    }

    // No save yet, or one of an older schema: a fresh one replaces it.
    std::optional<Save::PlayerSaveData> fresh = Save::SaveSystem::MakeFreshCloudSave(Username(), PlayerId());
    if (!fresh) return FailSignIn(*signIn, "Resposta de autenticação incompleta.", true);
    Upload upload;
    // Names the version to be replaced: an outdated record at version 5 sends 5, an account
    // without a save sends 0.
    upload.expectedVersion = record ? record->version : 0;
    upload.save = *fresh;
    SendForSignIn(JsonRequest(Engine::HttpMethod::Put, Url("/api/save"), WriteUpload(upload), *token_,
                              TimeoutSeconds()),
                  signIn, [this, signIn, fresh = std::move(*fresh)](const Engine::HttpResponse& reply) {
                      OnCreationReply(signIn, fresh, reply);
                  });
}

void VelmoCloudClient::OnCreationReply(const std::shared_ptr<SignIn>& signIn, Save::PlayerSaveData fresh,
                                       const Engine::HttpResponse& response) {
    if (!HttpSucceeded(response)) {
        return FailSignIn(*signIn, "Não foi possível criar o save 0.1.2: " + Message(response), true);
    }
    Engine::Result<std::optional<Receipt>> receipt = ReadReply<Receipt>(response.body);
    if (!receipt) return FailSignIn(*signIn, receipt.Error(), true);
    // 0 stands for no save on the server, so a receipt must carry at least 1.
    if (!*receipt || (*receipt)->version <= 0) return FailSignIn(*signIn, "Criação do save falhou.", true);
    cloudVersion_ = (*receipt)->version;
    // A pending change of an account whose server save was missing or outdated is dropped.
    cache_.Delete(*playerId_);
    signIn->working = std::move(fresh);
    FinishSignIn(*signIn);
}

// Chooses between the server's save and a change left in the cache; cloudVersion_ must already
// hold the server's version. True with dirty_ still false means the server's save stands; true
// with dirty_ set means the cached one has replaced it in signIn.working and waits for upload.
bool VelmoCloudClient::ApplyPendingCache(SignIn& signIn, const Save::PlayerSaveData& serverSave) {
    const CacheRead read = cache_.Read(*playerId_);
    if (read.kind == CacheRead::Kind::Absent) return true;
    if (read.kind == CacheRead::Kind::Found && !read.cache->pending) return true;

    if (read.kind == CacheRead::Kind::Found) {
        const Cache& cache = *read.cache;
        const bool ours = cache.schemaVersion == SchemaVersion && cache.save &&
                          Engine::EqualsIgnoreCase(cache.save->accountId, *playerId_);
        // Same base: with cache and server both at 7, the server has not moved since the change
        // was made, so the change goes on top.
        bool takeUp = ours && cache.baseVersion == cloudVersion_;
        if (ours && !takeUp && cloudVersion_ > cache.baseVersion) {
            // The server moved on from the cache's base: with one of this device's own snapshots, whose
            // reply was lost before a quit, a crash or a sign-out. The change then builds on it.
            const std::optional<SentSnapshots> sent = cache_.ReadSent(*playerId_);
            const std::string serverDigest = SaveDigest(serverSave);
            // Say the cache and the sent list have base 7 and the server is at 8. If its save's
            // digest is in the list, version 8 holds a snapshot sent from here and the cached
            // change follows it; otherwise the two have diverged and the cache is archived.
            if (sent && sent->baseVersion == cache.baseVersion && sent->Contains(serverDigest)) {
                if (SaveDigest(*cache.save) == serverDigest) return true;  // the server has it already
                takeUp = true;
            }
        }
        if (takeUp) {
            // serverSave refers to the value inside signIn.working, so this assignment overwrites
            // it; its digest had to be taken before.
            signIn.working = *cache.save;
            // Makes FinishSignIn write the cache as pending again, now on the server's current
            // version, and lets Update start the upload.
            dirty_ = true;
            ++mutationNumber_;
            pending_ = *cache.save;
            warning_ = kRecovered;
            return true;
        }
    }
    // Set aside, never overwritten: it may hold the only copy of that play.
    if (!cache_.Archive(*playerId_, Engine::Clock::Current().UtcNow())) return false;
    if (read.kind == CacheRead::Kind::Found) warning_ = kArchived;
    return true;
}

void VelmoCloudClient::FinishSignIn(SignIn& signIn) {
    Save::PlayerSaveData& save = *signIn.working;
    // QueueSave compares this id with playerId_ and refuses a mismatch, so the session's own id is
    // stamped on.
    save.accountId = *playerId_;
    save.playerName = Username();
    save.accountCreated = true;
    save.velmoBuildSchemaVersion = SchemaVersion;
    save.EnsureDefaults();

    ready_ = true;
    Save::SaveSystem::InstallCloudSave(save);
    // The cache now names the new base; fingerprints of the old base have served their purpose.
    if (WriteAccountCache(save, dirty_)) cache_.RemoveSent(*playerId_);

    services_.preferences.SetString(UsernamePref, Username());
    VelmoProfileMemory(services_.preferences).Remember(Username());
    // A failed write is only logged; the sign-in still succeeds.
    if (Engine::Status saved = services_.preferences.Save(); !saved) {
        Engine::Log::Warning("[Velmo Cloud] Preferências não gravadas: " + saved.Error());
    }

    signingIn_ = false;
    // The first upload is due 0.1 s from now, at 42.1 when the clock reads 42.0, so a recovered
    // change goes out almost at once.
    nextSyncAt_ = Now() + 0.1;
    if (signIn.done) signIn.done(true, warning_);
}

}  // namespace Velmo::Cloud
