#pragma once

// Where the game keeps an account's secret (a refresh token) between runs: the system keyring on the
// desktop, memory in tests and the test driver.
//
// Keys and secrets are UTF-8 text without NUL characters; anything else is refused, by every vault alike.
// When no keyring can be reached every call fails and the game keeps nothing. A keyring can also answer
// reads and still be unable to store without a person at hand (its collection locked, or not yet made,
// and a password prompt waiting), so whether a vault can be used is asked of it, never guessed from a
// read. A vault never logs a secret, and its messages name neither the key nor the secret.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/result.h"

namespace Velmo::Engine {

class CredentialVault {
public:
    virtual ~CredentialVault() = default;
    // Stores or replaces the secret under the key.
    virtual Status Put(const std::string& key, const std::string& secret) = 0;
    // nullopt when nothing is stored under the key.
    virtual Result<std::optional<std::string>> Get(const std::string& key) = 0;
    // Succeeds also when nothing was stored.
    virtual Status Delete(const std::string& key) = 0;
    // Succeeds when a secret can be stored and read now without asking anyone; a failure says why.
    virtual Status Ready() = 0;
};

// The rule every vault applies to keys and secrets before storing; `what` is "key" or "secret".
Status CheckCredentialText(std::string_view text, std::string_view what);

}  // namespace Velmo::Engine
