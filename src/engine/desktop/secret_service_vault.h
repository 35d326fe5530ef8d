#pragma once

// The desktop's keyring through the Secret Service (GNOME Keyring, KWallet and the like), by libsecret.
//
// Items use the schema "org.orvandel.Credential" with the single attribute "key", carry the label
// "Orvandel account" and go into the default collection. Calls are synchronous because the game makes
// them seldom (signing in and out); each is bounded by a timeout, so a keyring that never answers, or an
// unlock prompt nobody answers, costs the frame that long and then fails. Without a session bus libsecret
// fails at once. Use from the main thread.

#include "engine/desktop/credential_vault.h"

namespace Velmo::Engine {

class SecretServiceVault final : public CredentialVault {
public:
    explicit SecretServiceVault(double timeoutSeconds = 5.0) : timeoutSeconds_(timeoutSeconds) {}

    Status Put(const std::string& key, const std::string& secret) override;
    Result<std::optional<std::string>> Get(const std::string& key) override;
    Status Delete(const std::string& key) override;
    // The keyring answers and its default collection exists and is unlocked. Storing into a collection
    // that is locked or not yet made opens a password prompt, which on a desktop without a person (a
    // virtual display whose bus started a keyring on demand) nobody answers.
    Status Ready() override;

private:
    double timeoutSeconds_;
};

}  // namespace Velmo::Engine
