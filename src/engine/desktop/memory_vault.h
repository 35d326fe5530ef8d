#pragma once

// A vault in memory, for tests and the test driver. It can be made unreachable, to play a desktop without
// a keyring.

#include <map>

#include "engine/desktop/credential_vault.h"

namespace Velmo::Engine {

class MemoryVault final : public CredentialVault {
public:
    Status Put(const std::string& key, const std::string& secret) override;
    Result<std::optional<std::string>> Get(const std::string& key) override;
    Status Delete(const std::string& key) override;
    Status Ready() override;

    // While unreachable every call fails and the stored secrets stay as they were.
    void SetReachable(bool reachable) { reachable_ = reachable; }
    std::size_t Count() const { return secrets_.size(); }

private:
    std::map<std::string, std::string, std::less<>> secrets_;
    bool reachable_ = true;
};

}  // namespace Velmo::Engine
