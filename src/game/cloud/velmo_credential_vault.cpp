/*
 * Wraps the device vault so that callers get plain yes, no or empty answers, never a vault error.
 * Store, Read and Delete share one order: the blank name is settled first, then a null vault, and
 * only then is the vault asked under the name Key builds. Failures end in a logged warning.
 */
#include "game/cloud/velmo_credential_vault.h"

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Velmo::Cloud {
namespace {

constexpr std::string_view kNoVault = "no vault on this device";

// The vault's own messages name neither the key nor the secret, so they may be logged.
void Warn(std::string_view what, std::string_view why) {
    Engine::Log::Warning("[Velmo] " + std::string(what) + std::string(why));
}

}  // namespace

// Every access must go through this, or an entry could not be found again: " Ana " and "ANA" both
// end in "ana".
std::string VelmoCredentialVault::Key(std::string_view username) {
    return std::string(KeyPrefix) + Engine::ToLowerInvariant(Engine::Trim(username));
}

bool VelmoCredentialVault::Supported() const { return vault_ != nullptr && vault_->Ready().Ok(); }

bool VelmoCredentialVault::Store(std::string_view username, const std::string& password) const {
    if (Engine::IsBlank(username) || password.empty()) return false;
    if (vault_ == nullptr) {
        Warn("Cofre indisponível: ", kNoVault);
        return false;
    }
    if (Engine::Status stored = vault_->Put(Key(username), password); !stored) {
        Warn("Cofre indisponível: ", stored.Error());
        return false;
    }
    return true;
}

std::optional<std::string> VelmoCredentialVault::Read(std::string_view username) const {
    if (Engine::IsBlank(username)) return std::nullopt;
    if (vault_ == nullptr) {
        Warn("Leitura do cofre indisponível: ", kNoVault);
        return std::nullopt;
    }
    Engine::Result<std::optional<std::string>> read = vault_->Get(Key(username));
    if (!read) {
        Warn("Leitura do cofre indisponível: ", read.Error());
        return std::nullopt;
    }
    // Empty here also means that nothing is stored, which is no failure and logs nothing.
    return *read;
}

bool VelmoCredentialVault::Delete(std::string_view username) const {
    // Store refuses blank names, so there is nothing to remove and this counts as done.
    if (Engine::IsBlank(username)) return true;
    if (vault_ == nullptr) {
        Warn("Exclusão do cofre indisponível: ", kNoVault);
        return false;
    }
    if (Engine::Status deleted = vault_->Delete(Key(username)); !deleted) {
        Warn("Exclusão do cofre indisponível: ", deleted.Error());
        return false;
    }
    return true;
}

}  // namespace Velmo::Cloud
