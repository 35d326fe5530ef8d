/*
 * Tests the credential vaults through Put, Get, Delete and Ready: the in-memory one for its
 * storage rules, and the keyring-backed one for how it refuses and fails, since the tests that
 * build it point the session bus at a path that does not exist. A result has two layers: whether
 * the call worked, then whether a value was found.
 */
#include <chrono>
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "engine/desktop/memory_vault.h"
#include "engine/desktop/secret_service_vault.h"

namespace Velmo::Engine {
namespace {

TEST(MemoryVaultTest, StoresReplacesAndDeletes) {
    MemoryVault vault;
    // A key that was never stored is a success holding an empty optional, so callers can tell
    // "nothing there" from "the vault failed".
    auto missing = vault.Get("account");
    ASSERT_TRUE(missing.Ok());
    EXPECT_FALSE(missing->has_value());

    ASSERT_TRUE(vault.Put("account", "first").Ok());
    ASSERT_TRUE(vault.Put("account", "second").Ok());
    ASSERT_TRUE(vault.Put("other", "").Ok());
    EXPECT_EQ(vault.Get("account")->value_or("?"), "second");
    // An empty string counts as a stored value: the fallback "?" would show up here if it were
    // treated as missing.
    EXPECT_EQ(vault.Get("other")->value_or("?"), "");
    EXPECT_EQ(vault.Count(), 2u);

    ASSERT_TRUE(vault.Delete("account").Ok());
    // Deleting a key that is already gone still succeeds.
    EXPECT_TRUE(vault.Delete("account").Ok());
    EXPECT_FALSE(vault.Get("account")->has_value());
    EXPECT_EQ(vault.Get("other")->value_or("?"), "");
}

TEST(MemoryVaultTest, UnreachableFailsAndKeepsWhatItHad) {
    MemoryVault vault;
    ASSERT_TRUE(vault.Put("account", "token").Ok());
    EXPECT_TRUE(vault.Ready().Ok());
    vault.SetReachable(false);
    EXPECT_FALSE(vault.Ready().Ok());
    EXPECT_FALSE(vault.Put("account", "new").Ok());
    EXPECT_FALSE(vault.Get("account").Ok());
    EXPECT_FALSE(vault.Delete("account").Ok());
    vault.SetReachable(true);
    // The refused Put and Delete changed nothing: the value is neither "new" nor gone.
    EXPECT_EQ(vault.Get("account")->value_or("?"), "token");
}

// The same rule in every vault: keyring services take UTF-8 text and nothing after a NUL.
TEST(CredentialVaultTest, RefusesWhatAKeyringCannotHoldWithoutQuotingIt) {
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/orvandel-test-bus", 1);
    std::unique_ptr<CredentialVault> vaults[] = {std::make_unique<MemoryVault>(),
                                                 std::make_unique<SecretServiceVault>()};
    // The explicit length keeps all seven bytes; without it the string would end at the NUL and
    // become the valid text "sec".
    const std::string nul("sec\0ret", 7);
    for (auto& vault : vaults) {
        const auto status = vault->Put("account", nul);
        ASSERT_FALSE(status.Ok());
        EXPECT_EQ(status.Error(), "keyring: the secret is not UTF-8 text");
        // The byte 0xff never occurs in UTF-8. Comparing the whole message also proves that
        // neither key nor secret is quoted in it.
        EXPECT_EQ(vault->Put("acc\xff", "secret").Error(), "keyring: the key is not UTF-8 text");
        EXPECT_EQ(vault->Get("acc\xff").Error(), "keyring: the key is not UTF-8 text");
        EXPECT_EQ(vault->Delete(std::string("a\0b", 3)).Error(), "keyring: the key is not UTF-8 text");
    }
}

TEST(SecretServiceVaultTest, FailsQuicklyWithoutASessionBus) {
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/orvandel-test-bus", 1);
    SecretServiceVault vault;
    const auto start = std::chrono::steady_clock::now();
    const auto put = vault.Put("account", "s3cr3t-token");
    const auto got = vault.Get("account");
    const auto deleted = vault.Delete("account");
    const auto ready = vault.Ready();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // One second covers all four calls together, so none of them may sit waiting for a bus.
    EXPECT_LT(seconds, 1.0);
    ASSERT_FALSE(put.Ok());
    EXPECT_FALSE(got.Ok());
    EXPECT_FALSE(deleted.Ok());
    EXPECT_FALSE(ready.Ok());
    // rfind from position 0 matches only at the start, so this is a prefix check.
    EXPECT_EQ(put.Error().rfind("keyring", 0), 0u) << put.Error();
    EXPECT_EQ(put.Error().find("s3cr3t"), std::string::npos);
}

}  // namespace
}  // namespace Velmo::Engine
