/*
 * Checks what the login screen can recall: user names kept in the preferences and passwords kept
 * in a vault. Both treat names that differ only in case or surrounding blanks as one. Neither
 * wrapper is the place where data lives, so the tests create new ones over the same store and
 * expect to find what an earlier one wrote.
 */
#include <gtest/gtest.h>

#include "engine/desktop/memory_vault.h"
#include "game/cloud/velmo_credential_vault.h"
#include "game/cloud/velmo_profile_memory.h"
#include "support/log_expectations.h"

namespace Velmo::Cloud::Testing {
namespace {

using Engine::LogLevel;
using Names = std::vector<std::string>;

TEST(VelmoProfileMemory, KeepsEightNamesNewestFirstEachOnce) {
    Engine::PreferenceStore preferences;
    VelmoProfileMemory memory(preferences);
    for (int i = 1; i <= 8; ++i) memory.Remember("user" + std::to_string(i));
    memory.Remember("user9");
    // The ninth name pushes out the oldest, user1.
    EXPECT_EQ(memory.Read(), (Names{"user9", "user8", "user7", "user6", "user5", "user4", "user3", "user2"}));

    // Matches user5 despite blanks and case. The entry moves to the front in its new spelling, so
    // the list still has eight names and the old spelling is gone.
    memory.Remember("  USER5 ");
    const Names moved = memory.Read();
    EXPECT_EQ(moved.front(), "USER5");
    EXPECT_EQ(moved.size(), 8u);
    EXPECT_EQ(std::count(moved.begin(), moved.end(), "user5"), 0);

    // A blank name is ignored and does not take the front place.
    memory.Remember(" ");
    EXPECT_EQ(memory.Read().front(), "USER5");
    EXPECT_EQ(preferences.GetString(VelmoProfileMemory::Key).rfind(R"({"users":["USER5","user9")", 0), 0u);
}

TEST(VelmoProfileMemory, AnUnreadableValueReadsAsNoNames) {
    Engine::PreferenceStore preferences;
    for (const char* stored : {"not json", R"({"other":1})", R"({"users":null})", R"({"users":[1,2]})"}) {
        preferences.SetString(VelmoProfileMemory::Key, stored);
        EXPECT_TRUE(VelmoProfileMemory(preferences).Read().empty()) << stored;
    }
    // The last unreadable value is still stored here; remembering a name replaces it with a list
    // of just that name.
    VelmoProfileMemory(preferences).Remember("aline");
    EXPECT_EQ(VelmoProfileMemory(preferences).Read(), Names{"aline"});
}

TEST(CredentialVault, OneEntryPerNameWhateverItsCaseOrBlanks) {
    Engine::MemoryVault keyring;
    const VelmoCredentialVault vault(&keyring);
    EXPECT_EQ(VelmoCredentialVault::Key("  Aline "), "Velmo.Orvandel.Account.aline");
    EXPECT_TRUE(vault.Supported());

    // Only the name is normalised. The blanks in the password are part of it and must come back
    // unchanged.
    EXPECT_TRUE(vault.Store("Aline", " pass word "));
    EXPECT_EQ(vault.Read("ALINE  "), " pass word ");
    EXPECT_FALSE(vault.Store("aline", ""));
    EXPECT_FALSE(vault.Store("  ", "x"));
    // Neither refused call, with an empty password or a blank name, added an entry.
    EXPECT_EQ(keyring.Count(), 1u);
    EXPECT_EQ(vault.Read("nobody"), std::nullopt);

    EXPECT_TRUE(vault.Delete("aline"));
    EXPECT_EQ(vault.Read("Aline"), std::nullopt);
    EXPECT_TRUE(vault.Delete("aline"));  // nothing left to delete is no failure
}

TEST(CredentialVault, SaysSoWhenNoVaultAnswers) {
    Engine::MemoryVault keyring;
    // Stored while the vault still answers, so that the end of the test can tell whether a refused
    // call changed it.
    ASSERT_TRUE(VelmoCredentialVault(&keyring).Store("aline", "secret-1"));
    keyring.SetReachable(false);
    const VelmoCredentialVault unreachable(&keyring);
    const VelmoCredentialVault none(nullptr);

    EXPECT_FALSE(unreachable.Supported());
    EXPECT_FALSE(none.Supported());
    // A vault that does not answer and one that was never given must behave alike: each operation
    // fails with its own warning.
    for (const VelmoCredentialVault* vault : {&unreachable, &none}) {
        {
            Velmo::Testing::ExpectLog warned(LogLevel::Warning, "[Velmo] Cofre indisponível: ");
            EXPECT_FALSE(vault->Store("aline", "secret-2"));
        }
        {
            Velmo::Testing::ExpectLog warned(LogLevel::Warning, "[Velmo] Leitura do cofre indisponível: ");
            EXPECT_EQ(vault->Read("aline"), std::nullopt);
        }
        {
            Velmo::Testing::ExpectLog warned(LogLevel::Warning, "[Velmo] Exclusão do cofre indisponível: ");
            EXPECT_FALSE(vault->Delete("aline"));
        }
    }
    keyring.SetReachable(true);
    // The refused store and delete left the first password untouched.
    EXPECT_EQ(VelmoCredentialVault(&keyring).Read("aline"), "secret-1");
}

}  // namespace
}  // namespace Velmo::Cloud::Testing
