/*
 * Checks that a scheduled notification survives a restart and arrives on time, and that the intent
 * which opened the game is read with care. The first test sets the game clock and follows one
 * notification from request to delivery; the second starts the game with different intent texts
 * and counts the reward calls in the log.
 */
#include "services/notifications/notification_mgr.h"

#include "platform/services/notifications.h"
#include "support/game_test.h"

namespace {

using NotificationMgrTest = GameTest;
using platform::Notifications;

TEST_F(NotificationMgrTest, TheLatestOfAKindSurvivesARestartAndComesWhenDue) {
  Play("start-settled\nclock 09/30/2024 10:00:00");
  NotificationMgr::Instance()->AddNotification(NotificationType::full_bakery_ingredient, 60);
  // Same kind as the call before, so it replaces that one. 36000 seconds are ten hours, which
  // moves the arrival from 10:00:00 to 20:00:00.
  NotificationMgr::Instance()->AddNotification(NotificationType::full_bakery_ingredient, 36000);
  Play("kill\nstart-settled");

  ASSERT_EQ(Notifications::Instance().Scheduled().size(), 1u);
  const platform::Notification pending = Notifications::Instance().Scheduled()[0].notification;
  EXPECT_EQ(pending.title, "The pantry is stocked!");
  EXPECT_EQ(pending.intentData,
            R"({"channel":"full_bakery_ingredient","key":"full_bakery_ingredient",)"
            R"("send_time":"09/30/2024 10:00:00","receive_time":"09/30/2024 20:00:00",)"
            R"("expire_time":"","rewardTypes":"","rewardValues":""})");

  // One second of waiting reaches 19:59:59, still too early; the two seconds below pass 20:00:00.
  Play("clock 09/30/2024 19:59:58\nwait 1");
  EXPECT_TRUE(Events("notifications", "delivered").empty());
  Play("wait 2");
  EXPECT_EQ(Events("notifications", "delivered").size(), 1u);
}

TEST_F(NotificationMgrTest, AnUnreadableOpeningIntentIsIgnored) {
  Options().developer = true;
  // Broken JSON and an unknown channel give no reward call, while a known channel gives one, so
  // the test would notice if every intent were ignored.
  const std::pair<const char*, int> intents[] = {
      {"{", 0}, {R"({"channel":"cake"})", 0}, {R"({"channel":"full_tip"})", 1}};
  for (const auto& [data, rewards] : intents) {
    Restart();
    // Placed after the restart and before the start, so that the intent is there when the game
    // begins.
    Notifications::Instance().openingIntent.emplace().notification.intentData = data;
    Play("start-settled");
    EXPECT_EQ(CountLogged("GetReward 호출"), rewards) << data;
    // All three channels exist in every case, so a bad intent doesn't cut the set-up short.
    EXPECT_EQ(Notifications::Instance().Channels().size(), 3u) << data;
  }
}

}  // namespace
