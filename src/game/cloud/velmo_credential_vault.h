#pragma once

// The device vault's passwords of the accounts remembered on this device, one per user name, so that a
// tap on a remembered profile signs in at once. Names that differ only in letter case or surrounding
// blanks share one entry. The secrets live in the desktop's keyring (or memory in tests); without one,
// every call says so instead of pretending.

#include <optional>
#include <string>
#include <string_view>

#include "engine/desktop/credential_vault.h"

namespace Velmo::Cloud {

class VelmoCredentialVault {
public:
    static constexpr std::string_view KeyPrefix = "Velmo.Orvandel.Account.";

    // No vault: every call fails.
    explicit VelmoCredentialVault(Engine::CredentialVault* vault) : vault_(vault) {}

    // "Velmo.Orvandel.Account." + the name trimmed and lower-cased.
    static std::string Key(std::string_view username);

    // True only when a vault exists and could store a password now, without a prompt.
    bool Supported() const;
    // False for a blank name or an empty password (the vault is not asked), or when the vault refused.
    bool Store(std::string_view username, const std::string& password) const;
    // The stored password; none for a blank name, nothing stored, or a vault that cannot be read.
    std::optional<std::string> Read(std::string_view username) const;
    // True when nothing is stored under the name afterwards; false when the vault could not delete it.
    bool Delete(std::string_view username) const;

private:
    Engine::CredentialVault* vault_;
};

}  // namespace Velmo::Cloud
