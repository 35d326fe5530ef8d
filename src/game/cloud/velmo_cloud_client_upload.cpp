// The upload loop: the newest pending save goes up with the server version it builds on; failures wait
// longer each time; a conflict or a lost authorisation stops uploads until the next sign-in.
//
// A reply can be lost after the server stored the save. So each snapshot's fingerprint is written down
// before it leaves, and a save the server holds that matches one is taken as this device's own: at a 409
// here, or at the next sign-in when the app quit before the reply came.

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "game/cloud/http_layer.h"
#include "game/cloud/save_digest.h"
#include "game/cloud/velmo_cloud_client.h"

namespace Velmo::Cloud {
namespace {

constexpr std::string_view kConflict =
    "Conflito 409: save remoto mudou. Nenhum dado foi sobrescrito. Saia e entre novamente para reconciliar.";
constexpr std::string_view kUnexpected = "Resposta de salvamento inesperada.";
constexpr std::string_view kAccessLost =
    "Sessão expirada ou acesso negado. Faça login novamente; cache pendente preservado.";

bool HasStatus(const Engine::HttpResponse& response, long status) {
    return response.TransportOk() && response.status == status;
}

bool AccessLost(const Engine::HttpResponse& response) {
    return HasStatus(response, 401) || HasStatus(response, 403);
}

}  // namespace

void VelmoCloudClient::StartUpload() {
    if (!dirty_ || !pending_ || !ready_ || !token_) return;
    uploadRunning_ = true;
    const std::uint32_t epoch = sessionEpoch_;
    const std::int32_t mutation = mutationNumber_;
    const std::int32_t expected = cloudVersion_;
    Upload upload;
    upload.expectedVersion = expected;
    upload.save = *pending_;
    // Remembered before it leaves, so that a reply lost now, or a quit before it comes, is recognised later.
    const bool firstSent = RememberSent(upload.save, expected);
    std::string body = WriteUpload(upload);
    Send(JsonRequest(Engine::HttpMethod::Put, Url("/api/save"), std::move(body), *token_, TimeoutSeconds()),
         epoch,
         [this, epoch, mutation, expected, firstSent,
          snapshot = std::move(upload.save)](const Engine::HttpResponse& response) {
             OnUploadReply(epoch, mutation, expected, firstSent, snapshot, response);
         });
}

void VelmoCloudClient::OnUploadReply(std::uint32_t epoch, std::int32_t mutation, std::int32_t expected,
                                     bool firstSent, Save::PlayerSaveData snapshot,
                                     const Engine::HttpResponse& response) {
    // Only the newest fingerprints are kept, and a device offline for long retries many times: one that
    // never reached the server must not push out the one the server may hold from a reply lost before.
    // Only the upload that added the fingerprint takes it back: an earlier send of the same snapshot may
    // have reached the server.
    if (NeverConnected(response) && firstSent) ForgetSent(snapshot, expected);
    if (HasStatus(response, 409)) {
        // A reply can be lost after the server stored the save, so a conflict with our own upload is no
        // conflict: look at what the server holds before giving up.
        Send(JsonRequest(Engine::HttpMethod::Get, Url("/api/save"), std::nullopt, *token_, TimeoutSeconds()),
             epoch,
             [this, mutation, expected, snapshot = std::move(snapshot)](const Engine::HttpResponse& check) {
                 OnConflictCheck(mutation, expected, snapshot, check);
             });
        return;
    }
    if (AccessLost(response)) {
        StopUploads(std::string(kAccessLost));
    } else if (HttpSucceeded(response)) {
        Engine::Result<std::optional<Receipt>> receipt = ReadReply<Receipt>(response.body);
        if (!receipt) {
            RecordFailure("Resposta do save inválida: " + receipt.Error());
        } else if (!*receipt || (*receipt)->version <= expected) {
            RecordFailure(std::string(kUnexpected));
        } else {
            OnConfirmed((*receipt)->version, mutation == mutationNumber_, snapshot);
        }
    } else {
        RecordFailure("Sincronização pendente: " + Message(response));
    }
    EndUpload();
}

void VelmoCloudClient::OnConflictCheck(std::int32_t mutation, std::int32_t expected,
                                       const Save::PlayerSaveData& snapshot,
                                       const Engine::HttpResponse& response) {
    if (AccessLost(response)) {
        StopUploads(std::string(kAccessLost));
    } else if (HasStatus(response, 404)) {
        // No save on the server after it refused ours: nothing this device sent is there.
        StopUploads(std::string(kConflict));
    } else if (!HttpSucceeded(response)) {
        RecordFailure("Sincronização pendente: " + Message(response));
    } else if (Engine::Result<CloudRecord> record = ReadCloudRecord(response.body);
               !record || !record->save) {
        RecordFailure("Sincronização pendente: Save remoto inválido.");
    } else {
        // Ours when the server moved past the base this upload built on, nothing of ours was confirmed
        // since, and what it holds is one of the snapshots this device sent on that base.
        const std::string held = SaveDigest(*record->save);
        const bool ours = record->version > expected && cloudVersion_ == expected &&
                          sent_.baseVersion == expected && sent_.Contains(held);
        if (!ours) {
            StopUploads(std::string(kConflict));
        } else {
            // The server may hold an earlier snapshot whose reply was lost, and a change may have been queued
            // since: either way the device is not yet in step.
            const bool newest = mutation == mutationNumber_ && held == SaveDigest(snapshot);
            OnConfirmed(record->version, newest, snapshot);
        }
    }
    EndUpload();
}

void VelmoCloudClient::OnConfirmed(std::int32_t version, bool newestConfirmed,
                                   const Save::PlayerSaveData& snapshot) {
    cloudVersion_ = version;
    failureCount_ = 0;
    if (newestConfirmed) {
        warning_.clear();
        dirty_ = false;
    }
    // A change queued since this snapshot stays pending in the cache, now on the new base; else the
    // confirmed snapshot is the device's clean copy.
    const bool written =
        dirty_ && pending_ ? WriteAccountCache(*pending_, true) : WriteAccountCache(snapshot, false);
    // The fingerprints belong to the old base. They go only once the cache file names the new one: until
    // then the next sign-in still needs them to recognise the server's copy.
    sent_ = {version, {}};
    if (written) cache_.RemoveSent(*playerId_);
}

void VelmoCloudClient::StopUploads(std::string warning) {
    if (warning == kConflict) Engine::Log::Warning("[Velmo Cloud] " + warning);
    warning_ = std::move(warning);
    conflict_ = true;
}

void VelmoCloudClient::RecordFailure(std::string warning) {
    ++failureCount_;
    warning_ = std::move(warning);
}

void VelmoCloudClient::EndUpload() {
    uploadRunning_ = false;
    const double interval = SyncInterval();
    double wait = interval;
    // Each failure in a row doubles the wait, up to a minute, so a server in trouble is not hammered.
    if (failureCount_ > 0) wait = std::min(60.0, interval * std::pow(2.0, std::min(failureCount_, 5)));
    nextSyncAt_ = Now() + wait;
}

bool VelmoCloudClient::RememberSent(const Save::PlayerSaveData& snapshot, std::int32_t expected) {
    if (sent_.baseVersion != expected) sent_ = {expected, {}};
    std::string digest = SaveDigest(snapshot);
    if (sent_.Contains(digest)) return false;
    sent_.digests.push_back(std::move(digest));
    if (sent_.digests.size() > kMaxSentSnapshots) sent_.digests.erase(sent_.digests.begin());
    // A failed write is logged; the upload goes on, since this session still knows what it sent.
    (void)cache_.WriteSent(*playerId_, sent_);
    return true;
}

void VelmoCloudClient::ForgetSent(const Save::PlayerSaveData& snapshot, std::int32_t expected) {
    if (sent_.baseVersion != expected || !playerId_) return;
    const std::string digest = SaveDigest(snapshot);
    const auto found = std::find(sent_.digests.begin(), sent_.digests.end(), digest);
    if (found == sent_.digests.end()) return;
    sent_.digests.erase(found);
    (void)cache_.WriteSent(*playerId_, sent_);
}

}  // namespace Velmo::Cloud
