// The return reminder through the app's pause, focus and quit, on a notifier that keeps it in memory.

#include <gtest/gtest.h>

#include "game/shell/velmo_offline_reminders.h"
#include "shell_fixture.h"
#include "support/log_expectations.h"

namespace Velmo::Core::Testing {
namespace {

// Drives pause, focus and quit through a scene that holds the flow controller, then checks the two
// records a reminder leaves: the pending entry in the notifier and the id in the preference store.
// SetUp builds the screens but no flow, so a test can change the notifier or the stored values
// before Flow() creates the controller. Pending() and IdStored() read the fixture's own pair,
// which is why the table test, with a notifier and store for each row, asks those directly.
class OfflineRemindersTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        BuildScreens();
    }
    std::size_t Pending() const { return notifier.Pending().Count(); }
    bool IdStored() const { return preferences.HasKey(VelmoOfflineReminders::NotificationIdKey); }
};

TEST_F(OfflineRemindersTest, APauseSchedulesTheHourlyReminderAndAResumeCancelsIt) {
    Flow();
    Frames(0.1);
    EXPECT_EQ(Pending(), 0u);
    // Read before the pause because fireAt is compared exactly with this moment plus 3600 s.
    const auto pausedAt = clock.UtcNow();
    scene.SetPaused(true);
    ASSERT_EQ(Pending(), 1u);
    const auto* reminder = notifier.Pending().Find(VelmoOfflineReminders::ReminderId);
    ASSERT_NE(reminder, nullptr);
    EXPECT_EQ(reminder->title, "Velmo \u2013 Orvandel");
    EXPECT_EQ(reminder->body, "Uma nova aventura aguarda você em Quelmar!");
    EXPECT_EQ(reminder->fireAt, pausedAt.AddSeconds(3600));
    EXPECT_DOUBLE_EQ(reminder->repeatSeconds, 3600.0);
    EXPECT_EQ(preferences.GetInt(VelmoOfflineReminders::NotificationIdKey, -1),
              VelmoOfflineReminders::ReminderId);

    // Minimised for two hours: it shows, and comes back an hour later.
    notifier.Update(pausedAt.AddSeconds(3601));
    // The reminder is due at 3600 s and again at 7200 s, so the updates at 3601 and 7201 each pass
    // one due time and two showings are counted.
    notifier.Update(pausedAt.AddSeconds(7201));
    EXPECT_EQ(notifier.Shown().size(), 2u);

    // A repeating reminder is not used up by being shown, so the resume has to remove the pending
    // entry as well as the stored id.
    scene.SetPaused(false);
    EXPECT_EQ(Pending(), 0u);
    EXPECT_FALSE(IdStored());
}

TEST_F(OfflineRemindersTest, WhatTheAppsEventsLeaveScheduled) {
    struct Row {
        const char* course;
        bool signedIn;
        bool serviceAnswers;
        void (*events)(Engine::Scene&);
        std::size_t pending;
        bool idStored;
    };
    const Row rows[] = {
        {"pause signed out", false, true, [](Engine::Scene& s) { s.SetPaused(true); }, 0, false},
        {"two pauses", true, true,
         [](Engine::Scene& s) {
             // The resume in between cancels the first reminder, so the second pause leaves one
             // pending and not two.
             s.SetPaused(true);
             s.SetPaused(false);
             s.SetPaused(true);
         },
         1, true},
        {"focus back without a pause", true, true,
         [](Engine::Scene& s) {
             // The app is still paused when focus returns, so this must not count as a resume and
             // the reminder stays.
             s.SetPaused(true);
             s.SetFocused(false);
             s.SetFocused(true);
         },
         1, true},
        {"quit while minimised", true, true,
         [](Engine::Scene& s) {
             s.SetPaused(true);
             s.Quit();
         },
         0, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.course);
        // Scene, notifier and store are new for each row, so a reminder or id left by one row
        // cannot change the result of the next.
        Engine::Scene fresh;
        Engine::MemoryNotifier rowNotifier;
        rowNotifier.SetPermissionAnswer(row.serviceAnswers);
        Engine::PreferenceStore rowPreferences;
        // Has to come before the controller is created, because its waking already cancels through
        // the installed notifier and store.
        VelmoOfflineReminders::Install(&rowNotifier, &rowPreferences);
        session.ready = row.signedIn;
        fresh.CreateObject("flow").AddComponent<GameFlowController>();
        fresh.Tick(0.1);
        row.events(fresh);
        EXPECT_EQ(rowNotifier.Pending().Count(), row.pending);
        EXPECT_EQ(rowPreferences.HasKey(VelmoOfflineReminders::NotificationIdKey), row.idStored);
    }
}

TEST_F(OfflineRemindersTest, WithoutANotificationServiceNothingIsScheduledAndTheStoredIdStays) {
    notifier.SetPermissionAnswer(false);
    preferences.SetInt(VelmoOfflineReminders::NotificationIdKey, 7);
    {
        Velmo::Testing::ExpectLog refused(Engine::LogLevel::Warning, "[Velmo V24] Permissão: ");
        Flow();
    }
    // Waking cancelled the old reminder; the pause then schedules nothing.
    EXPECT_FALSE(IdStored());
    // Waking removed the first 7, so it is stored again to show that a refused pause neither
    // overwrites nor deletes it; a missing key would read as -1.
    preferences.SetInt(VelmoOfflineReminders::NotificationIdKey, 7);
    scene.SetPaused(true);
    EXPECT_EQ(Pending(), 0u);
    EXPECT_EQ(preferences.GetInt(VelmoOfflineReminders::NotificationIdKey, -1), 7);
}

TEST_F(OfflineRemindersTest, ThePermissionFlagIsSetOnTheFirstLaunchOnly) {
    EXPECT_FALSE(preferences.HasKey(VelmoOfflineReminders::PermissionAskedKey));
    VelmoOfflineReminders::RequestPermissionOnLaunch();
    EXPECT_EQ(preferences.GetInt(VelmoOfflineReminders::PermissionAskedKey), 1);
    // Every later launch still learns whether the service is there.
    VelmoOfflineReminders::Install(&notifier, &preferences);
    // The store is the same as at the first launch and already holds the flag, yet the permission
    // must come out granted.
    VelmoOfflineReminders::RequestPermissionOnLaunch();
    EXPECT_TRUE(notifier.PermissionGranted());
    EXPECT_EQ(preferences.GetInt(VelmoOfflineReminders::PermissionAskedKey), 1);
}

}  // namespace
}  // namespace Velmo::Core::Testing
