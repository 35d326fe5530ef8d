/*
 * Drives SaveSystem through a fake cloud session and checks when a save is accepted, held, queued
 * and handed out. A registration makes the session known, InstallCloudSave or Save puts a document
 * in place, and Load returns a copy of it. Loading and saving need a ready session with a
 * non-blank player id, and a held document is shown only to its own account. The fake records
 * queued documents and can make cache writes fail, so each outcome can be seen separately. The
 * held save lives on between calls, so the fixture clears it around each test.
 */
#include "game/save/save_system.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fake_cloud_session.h"
#include "save_printer.h"
#include "support/log_expectations.h"

namespace Velmo::Save {
namespace {

using Engine::LogLevel;
using Testing::FakeCloudSession;
using Velmo::Testing::ExpectLog;

// A document of the fake session's account, as the session installs it after a sign-in.
PlayerSaveData AccountSave(const FakeCloudSession& session) {
    // The result is empty for a blank name or id, so the dereference relies on the fake session
    // having both. Its ready flag plays no part, which lets tests build this document while signed
    // out.
    PlayerSaveData save = *SaveSystem::MakeFreshCloudSave(session.username, session.playerId);
    save.gold = 120;
    save.totalPlayTimeSeconds = 250.0f;
    save.ownedCharacterIds = {"mage"};
    return save;
}

// Members are destroyed in reverse order, so registration_ goes before the session it was given.
// Keep session declared first, or the registration would outlive it.
class SaveSystemTest : public testing::Test {
protected:
    void SetUp() override { SaveSystem::ClearSession(); }
    void TearDown() override { SaveSystem::ClearSession(); }

    // Signed in, with the account's save installed.
    void SignIn() {
        // Registration and readiness come before the install, because a document installed while
        // signed out is not held. Tests that need another order register a session themselves.
        registration_.emplace(session);
        session.ready = true;
        SaveSystem::InstallCloudSave(AccountSave(session));
    }

    FakeCloudSession session;

private:
    std::optional<CloudSessionRegistration> registration_;
};

TEST_F(SaveSystemTest, WithoutASessionNothingIsSavedHeldOrHandedOut) {
    PlayerSaveData save;
    save.gold = 9;
    // A refused Save must not stamp or normalise the caller's document, so it is compared with a
    // copy taken beforehand.
    const PlayerSaveData before = save;
    EXPECT_FALSE(SaveSystem::Save(save));
    EXPECT_EQ(save, before);
    EXPECT_EQ(SaveSystem::Load(), std::nullopt);
    EXPECT_EQ(SaveSystem::CreateNewSave(), std::nullopt);
    EXPECT_FALSE(SaveSystem::SaveGlobalTotalPlayTime(10.0f));
    EXPECT_EQ(SaveSystem::GetGlobalTotalPlayTimeSeconds(), 0.0f);
}

TEST_F(SaveSystemTest, SigningOutHidesTheHeldSaveAndRefusesSaves) {
    SignIn();
    // The session drops only after the save was installed, so a document is held at this point and
    // the empty results below come from the sign-out.
    session.ready = false;

    PlayerSaveData save = AccountSave(session);
    const PlayerSaveData before = save;
    EXPECT_FALSE(SaveSystem::Save(save));
    EXPECT_EQ(save, before);
    EXPECT_TRUE(session.queued.empty());
    EXPECT_EQ(SaveSystem::Load(), std::nullopt);
    EXPECT_EQ(SaveSystem::GetGlobalTotalPlayTimeSeconds(), 0.0f);
    // 900 is above the held 250 and would be stored if signed in. The false tells this refusal
    // apart from a time that needs no update, which returns true.
    EXPECT_FALSE(SaveSystem::SaveGlobalTotalPlayTime(900.0f));
    EXPECT_EQ(SaveSystem::CreateNewSave(), std::nullopt);
    EXPECT_TRUE(session.queued.empty());

    // A session that reports ready without a player id has nobody to save for either.
    session.ready = true;
    session.playerId = " ";
    EXPECT_FALSE(SaveSystem::Save(save));
    EXPECT_EQ(SaveSystem::Load(), std::nullopt);
}

TEST_F(SaveSystemTest, InstallingWhileSignedOutHoldsNothing) {
    CloudSessionRegistration registration(session);
    session.ready = false;
    {
        // The inner braces end the expectation right after the install, so it covers that call
        // alone.
        const ExpectLog warning(LogLevel::Warning, "[SaveSystem]");
        SaveSystem::InstallCloudSave(AccountSave(session));
    }
    // Signing in again separates a save that was never held from one that is merely hidden: if it
    // had been kept, Load would now return it.
    session.ready = true;
    EXPECT_EQ(SaveSystem::Load(), std::nullopt);
}

TEST_F(SaveSystemTest, RefusesTheSaveOfAnotherAccount) {
    CloudSessionRegistration registration(session);
    PlayerSaveData other = AccountSave(session);
    other.accountId = "someone-else";
    {
        const ExpectLog warning(LogLevel::Warning, "another account");
        SaveSystem::InstallCloudSave(other);
    }
    EXPECT_EQ(SaveSystem::Load(), std::nullopt);

    // A held save stays with its account: once the session speaks for another player it is not handed out.
    SaveSystem::InstallCloudSave(AccountSave(session));
    ASSERT_NE(SaveSystem::Load(), std::nullopt);
    // The player changes without ClearSession, so the account has to be compared when a save is
    // handed out and not only when it is installed.
    session.playerId = "second-player";
    EXPECT_EQ(SaveSystem::Load(), std::nullopt);
    EXPECT_EQ(SaveSystem::GetGlobalTotalPlayTimeSeconds(), 0.0f);
    EXPECT_FALSE(SaveSystem::SaveGlobalTotalPlayTime(900.0f));
    EXPECT_TRUE(session.queued.empty());
}

TEST_F(SaveSystemTest, AccountIdsMatchIgnoringCase) {
    CloudSessionRegistration registration(session);
    PlayerSaveData save = AccountSave(session);
    // Capitals alone do not make this another account's save; an exact comparison would refuse it.
    save.accountId = "4F1C9A7E-PLAYER";
    SaveSystem::InstallCloudSave(save);
    EXPECT_NE(SaveSystem::Load(), std::nullopt);
}

TEST_F(SaveSystemTest, SaveStampsNormalisesHoldsAndQueues) {
    SignIn();
    // Stale identity fields do not make Save refuse: it overwrites them from the session.
    // InstallCloudSave, by contrast, turns away a document with another account's id.
    PlayerSaveData save;
    save.accountId = "stale-id";
    save.playerName = "old name";
    save.velmoBuildSchemaVersion = 7;
    save.classId = " Knight ";
    save.gold = -5;

    // Save changes the caller's document in place, so the checks below read the stamped and
    // normalised values from the same variable.
    ASSERT_TRUE(SaveSystem::Save(save));
    EXPECT_EQ(save.accountId, session.playerId);
    EXPECT_EQ(save.playerName, "Aline");
    EXPECT_TRUE(save.accountCreated);
    EXPECT_EQ(save.velmoBuildSchemaVersion, 12);
    EXPECT_EQ(save.classId, "knight");
    EXPECT_EQ(save.gold, 0);
    EXPECT_EQ(save.v20SettingsVersion, 1);

    ASSERT_EQ(session.queued.size(), 1u);
    // The caller's, the queued and the held document must be equal, so stamping and normalising
    // have to be finished before any copy is taken.
    EXPECT_EQ(session.queued[0], save);
    EXPECT_EQ(SaveSystem::Load(), save);
}

TEST_F(SaveSystemTest, AFailedCacheWriteStillHoldsTheSave) {
    SignIn();
    session.cacheFileWrites = false;
    PlayerSaveData save = AccountSave(session);
    save.gold = 777;
    // False here does not mean that nothing happened: the save is already queued and held, and
    // only the cache write failed.
    EXPECT_FALSE(SaveSystem::Save(save));
    EXPECT_EQ(session.queued.size(), 1u);
    EXPECT_EQ(SaveSystem::Load()->gold, 777);
}

TEST_F(SaveSystemTest, HandOutsAreIndependentCopies) {
    SignIn();
    std::optional<PlayerSaveData> first = SaveSystem::Load();
    std::optional<PlayerSaveData> second = SaveSystem::Load();
    ASSERT_TRUE(first && second);
    // Changes a plain number, a list and a nested record, since a shared list or run could slip
    // past a check of plain fields alone.
    first->gold = 1;
    first->ownedCharacterIds.push_back("rogue");
    first->lastRiftRun.powerLevel = 50;
    EXPECT_EQ(second->gold, 120);
    EXPECT_EQ(SaveSystem::Load(), second);

    // Neither the caller's document after a save nor the queued copy shares anything with the held one.
    PlayerSaveData saved = *second;
    saved.gold = 300;
    ASSERT_TRUE(SaveSystem::Save(saved));
    saved.gold = 5;
    saved.battlePassSeasons.push_back({});
    // Alters the fake's own queued entry, to show that it is separate from the held save too.
    session.queued.back().gold = 6;
    EXPECT_EQ(SaveSystem::Load()->gold, 300);
    EXPECT_TRUE(SaveSystem::Load()->battlePassSeasons.empty());
}

TEST_F(SaveSystemTest, InstallAndLoadGiveNormalisedDocuments) {
    CloudSessionRegistration registration(session);
    PlayerSaveData save = AccountSave(session);
    save.riftSpeedMultiplier = 3;
    save.ownedCharacterIds = {" Mage", "mage"};
    SaveSystem::InstallCloudSave(save);
    const std::optional<PlayerSaveData> loaded = SaveSystem::Load();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->riftSpeedMultiplier, 1);
    EXPECT_EQ(loaded->ownedCharacterIds, std::vector<std::string>{"mage"});
    // The local document still has its raw values, because installing normalised only the held
    // copy. Copy therefore has to normalise as well to match.
    EXPECT_EQ(SaveSystem::Copy(save), *loaded);

    // The session stays registered and ready, so the empty Load that follows is due to the
    // clearing alone.
    SaveSystem::ClearSession();
    EXPECT_EQ(SaveSystem::Load(), std::nullopt);
}

TEST_F(SaveSystemTest, PlayTimeIsOnlyEverRaised) {
    SignIn();
    EXPECT_EQ(SaveSystem::GetGlobalTotalPlayTimeSeconds(), 250.0f);

    // A lower or equal time counts as success with nothing to do: it returns true and queues
    // nothing.
    EXPECT_TRUE(SaveSystem::SaveGlobalTotalPlayTime(100.0f));
    EXPECT_TRUE(SaveSystem::SaveGlobalTotalPlayTime(250.0f));
    EXPECT_TRUE(session.queued.empty());

    EXPECT_TRUE(SaveSystem::SaveGlobalTotalPlayTime(300.0f));
    ASSERT_EQ(session.queued.size(), 1u);
    EXPECT_EQ(session.queued[0].totalPlayTimeSeconds, 300.0f);
    // Raising the time queues the whole held document with its gold, not a record with only the
    // time in it.
    EXPECT_EQ(session.queued[0].gold, 120);
    EXPECT_EQ(SaveSystem::GetGlobalTotalPlayTimeSeconds(), 300.0f);
}

TEST_F(SaveSystemTest, CorruptPlayTimeCountsAsNone) {
    CloudSessionRegistration registration(session);
    PlayerSaveData save = AccountSave(session);
    // Normalisation leaves NaN in place, and comparisons such as 12 > NaN are false. It has to be
    // read as 0 first, or the time could never be raised again.
    save.totalPlayTimeSeconds = std::numeric_limits<float>::quiet_NaN();
    SaveSystem::InstallCloudSave(save);
    EXPECT_EQ(SaveSystem::GetGlobalTotalPlayTimeSeconds(), 0.0f);
    EXPECT_TRUE(SaveSystem::SaveGlobalTotalPlayTime(12.0f));
    EXPECT_EQ(SaveSystem::GetGlobalTotalPlayTimeSeconds(), 12.0f);

    save.totalPlayTimeSeconds = -40.0f;
    // Installing replaces the held save outright, even though it held a higher time; the rule of
    // only raising belongs to SaveGlobalTotalPlayTime.
    SaveSystem::InstallCloudSave(save);
    EXPECT_EQ(SaveSystem::GetGlobalTotalPlayTimeSeconds(), 0.0f);
}

TEST_F(SaveSystemTest, FreshCloudSaveIsANormalisedFirstDocument) {
    EXPECT_EQ(SaveSystem::MakeFreshCloudSave(" ", "id-1"), std::nullopt);
    EXPECT_EQ(SaveSystem::MakeFreshCloudSave("Aline", ""), std::nullopt);

    // No session is registered yet: the name and id are passed in, so the document can be made
    // without one.
    const std::optional<PlayerSaveData> fresh = SaveSystem::MakeFreshCloudSave("Aline", "id-1");
    ASSERT_TRUE(fresh);
    PlayerSaveData expected;
    expected.accountId = "id-1";
    expected.playerName = "Aline";
    expected.accountCreated = true;
    expected.velmoBuildSchemaVersion = 12;
    expected.EnsureDefaults();
    EXPECT_EQ(*fresh, expected);
    EXPECT_EQ(fresh->d20Count, 1);
    EXPECT_EQ(fresh->v20SettingsVersion, 1);
    EXPECT_TRUE(fresh->v20AutoContinueFloors);
    // With no hero chosen or owned, normalising leaves this false.
    EXPECT_FALSE(fresh->characterCreated);
    // Neither held nor queued.
    CloudSessionRegistration registration(session);
    // Load needs a session, so one is registered first; otherwise the result would be empty even
    // if a save were held.
    EXPECT_EQ(SaveSystem::Load(), std::nullopt);
    EXPECT_TRUE(session.queued.empty());
}

TEST_F(SaveSystemTest, NewSaveIsTheSignedInAccountsAndIsQueued) {
    CloudSessionRegistration registration(session);
    const std::optional<PlayerSaveData> created = SaveSystem::CreateNewSave();
    ASSERT_TRUE(created);
    EXPECT_EQ(created->accountId, session.playerId);
    EXPECT_EQ(created->playerName, session.username);
    ASSERT_EQ(session.queued.size(), 1u);
    EXPECT_EQ(session.queued[0], *created);
    EXPECT_EQ(SaveSystem::Load(), created);

    session.cacheFileWrites = false;
    // A failed cache write gives no document at all here, where Save reports it as false.
    EXPECT_EQ(SaveSystem::CreateNewSave(), std::nullopt);
}

}  // namespace
}  // namespace Velmo::Save
