/*
 * Stands in for a keyring with a map: calls that take text check it first, then the reachable
 * switch, and only then touch the map.
 */
#include "engine/desktop/memory_vault.h"

namespace Velmo::Engine {
namespace {

Failure Unreachable() { return Fail("keyring unreachable: the memory vault is switched off"); }

}  // namespace

Status MemoryVault::Put(const std::string& key, const std::string& secret) {
    // Checked before reachability, so bad text reports its own error even while the vault is
    // switched off.
    if (auto status = CheckCredentialText(key, "key"); !status) return status;
    if (auto status = CheckCredentialText(secret, "secret"); !status) return status;
    if (!reachable_) return Unreachable();
    secrets_[key] = secret;
    return Status::Success();
}

Result<std::optional<std::string>> MemoryVault::Get(const std::string& key) {
    if (auto status = CheckCredentialText(key, "key"); !status) return Fail(status.Error());
    if (!reachable_) return Unreachable();
    const auto found = secrets_.find(key);
    // A missing key is a success holding an empty optional; callers must tell it apart from a
    // failed Result.
    if (found == secrets_.end()) return std::optional<std::string>();
    return std::optional<std::string>(found->second);
}

Status MemoryVault::Delete(const std::string& key) {
    if (auto status = CheckCredentialText(key, "key"); !status) return status;
    if (!reachable_) return Unreachable();
    // Erasing an absent key does nothing, so deleting twice still succeeds.
    secrets_.erase(key);
    return Status::Success();
}

Status MemoryVault::Ready() {
    if (!reachable_) return Unreachable();
    return Status::Success();
}

}  // namespace Velmo::Engine
