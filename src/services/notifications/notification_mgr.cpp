/*
 * Schedules the game's notifications and handles the one that opened the app. Game code calls
 * NotificationMgr, which passes the work to the Android component. Each notification carries a
 * NotificationRewardInfo as JSON; when the player opens the app through it, that text is read back
 * and handed to GetReward. The id of the last one sent is saved per type, so that it can be
 * cancelled later.
 */
#include "services/notifications/notification_mgr.h"

#include "core/save/save_loader.h"
#include "core/text/text_loader.h"
#include "core/time/time_mgr.h"
#include "engine/scene/node.h"
#include "platform/services/notifications.h"

using platform::NotificationIntent;
using platform::Notifications;

namespace {

constexpr float kTestSec = 10;

// The channel's id is NameOf(type), and AddNotification sends to that same id. Android 8 and later
// show nothing for an unregistered channel, so a new type needs a row here.
constexpr std::pair<NotificationType, const char*> kChannelNames[] = {
    {NotificationType::full_tip, "FULL TIP"},
    {NotificationType::full_bakery_ingredient, "FULL BAKERY MATCH GAME COUNT"},
    {NotificationType::full_fruit_ingredient, "FULL FRUIT MATCH GAME COUNT"},
};

// A change to this key would lose the ids already saved, and with them the means to cancel those
// notifications.
std::string PendingIdKey(NotificationType type) { return NameOf(type) + "id"; }

std::optional<NotificationRewardInfo> ReadIntentData(const std::string& text) {
  const auto json = Json::Parse(text);
  NotificationRewardInfo info;
  JsonError error;
  // The order matters, as json must be known to hold a value before it is read. Text that does not
  // parse, a missing channel and a failed conversion all give nullopt.
  if (!json || (*json)["channel"].IsNull() || !FromJson(*json, info, error)) return std::nullopt;
  return info;
}

}  // namespace

void AndroidNotificationMgr::CheckNotification() {
  Notifications& service = Notifications::Instance();
  // The opening intent is dealt with before anything else. A notification that arrives while the
  // game runs goes to the other handler, which just logs it.
  ReceivedNotificationHandler(service.openingIntent);
  service.received.Connect(
      *this, [this](const NotificationIntent& intent) { ReceivedNotificationHandlerTest(intent); });
  // Android ignores a repeated registration with the same values, so this can run at each check.
  CreateNotification();
  service.CancelAllDisplayed();
  SaveLoader& save = SaveLoader::Instance();
  if (!save.GetBool(INIT_NOTI_STATE)) save.SetBool(INIT_NOTI_STATE, true);
}

void AndroidNotificationMgr::CreateNotification() {
  for (const auto& [type, name] : kChannelNames) {
    Notifications::Instance().RegisterChannel({.id = NameOf(type),
                                               .name = name,
                                               .description = name,
                                               .enableLights = true,
                                               .enableVibration = true});
  }
}

void AndroidNotificationMgr::ReceivedNotificationHandler(
    const std::optional<NotificationIntent>& intent) {
  // An ordinary start has no intent and goes straight to clearing the displayed notifications. One
  // whose data cannot be read gives no reward.
  if (intent) {
    const auto info = ReadIntentData(intent->notification.intentData);
    if (!info) return;
    NotificationMgr::GetReward(*info);
  }
  Notifications::Instance().CancelAllDisplayed();
}

void AndroidNotificationMgr::ReceivedNotificationHandlerTest(const NotificationIntent&) {
  Log::Info("ReceivedNotificationHandlerTest!!");
}

void AndroidNotificationMgr::AddNotification(NotificationType type, float addSec) {
  // The save has room for one id per type. The earlier notification must be cancelled before its
  // id is overwritten, or it would still fire and could no longer be reached.
  CancelNotification(type);
  const TimeMgr& time = TimeMgr::Instance();
  // The clock is read once, so the two times in the data differ by exactly addSec: 10 seconds from
  // 12:00:00 gives 12:00:10.
  const DateTime now = time.GetCurTime();
  const DateTime fireTime = now.AddSeconds(addSec);

  NotificationRewardInfo info;
  info.channel = type;
  info.key = NameOf(type);
  info.send_time = time.DateTimeToString(now);
  info.receive_time = time.DateTimeToString(fireTime);

  const platform::Notification notification{
      .title = Localized(fmt::format("noti_{}_title", type)),
      .text = Localized(fmt::format("noti_{}_text", type)),
      .smallIcon = "icon_0",
      .fireTime = fireTime,
      .intentData = NotificationMgr::GetIntentJsonData(info),
  };
  const int id = Notifications::Instance().Send(notification, NameOf(type));
  SaveLoader::Instance().SetInt(PendingIdKey(type), id);
}

void AndroidNotificationMgr::CancelNotification(NotificationType type) {
  const int id = SaveLoader::Instance().GetInt(PendingIdKey(type));
  // Ids of 0 or less are taken to mean that there is nothing to cancel.
  if (id > 0) Notifications::Instance().CancelScheduled(id);
}

void NotificationMgr::OnAttach() {
  // The components are added on attaching, so the pointers are set before the forwarding methods
  // below use them.
  androidNotiMgr = &GetNode().Add<AndroidNotificationMgr>();
  iosNotiMgr = &GetNode().Add<iOSNotificationMgr>();
}

void NotificationMgr::AddNotification(NotificationType type, float addSec) {
  androidNotiMgr->AddNotification(type, addSec);
}

void NotificationMgr::CancelNotification(NotificationType type) {
  androidNotiMgr->CancelNotification(type);
}

void NotificationMgr::CheckNotification() { androidNotiMgr->CheckNotification(); }

void NotificationMgr::TestTime() {
  Log::Info("TestTime");
  // Goes through the normal path, so it also replaces a pending notification of this type.
  AddNotification(NotificationType::full_tip, kTestSec);
}

std::string NotificationMgr::GetIntentJsonData(const NotificationRewardInfo& info) {
  return ToJson(info).Dump();
}

void NotificationMgr::GetReward(const NotificationRewardInfo&) { Log::Info("GetReward 호출"); }
