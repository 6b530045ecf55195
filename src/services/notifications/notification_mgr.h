#pragma once

#include <optional>
#include <string>

#include "engine/base/record.h"
#include "engine/scene/scene_singleton.h"

namespace platform {
struct NotificationIntent;
}

/// A name is also the kind's channel, the stem of its save key and the middle of its text keys.
NAMED_ENUM(NotificationType, full_tip, full_bakery_ingredient, full_fruit_ingredient);

/// What a notification carries back to the game when it is tapped.
struct NotificationRewardInfo {
  NotificationType channel{};
  std::string key;
  std::string send_time;
  std::string receive_time;
  std::string expire_time;
  std::string rewardTypes;
  std::string rewardValues;
  RECORD_FIELDS(channel, key, send_time, receive_time, expire_time, rewardTypes, rewardValues);
};

/// Talks to the device's notification service, the desktop's included.
class AndroidNotificationMgr : public Component {
 public:
  static constexpr const char* INIT_NOTI_STATE = "INIT_NOTI_STATE";

  void CheckNotification();
  void AddNotification(NotificationType type, float addSec);
  void CancelNotification(NotificationType type);

 private:
  void CreateNotification();
  void ReceivedNotificationHandler(const std::optional<platform::NotificationIntent>& intent);
  void ReceivedNotificationHandlerTest(const platform::NotificationIntent& intent);
};

/// The place for a platform whose service needs handling of its own. There is none yet.
class iOSNotificationMgr : public Component {};

/// Tells a player who has left that something has filled up again.
class NotificationMgr : public SceneSingleton<NotificationMgr> {
 public:
  /// Replaces the pending one of that kind.
  void AddNotification(NotificationType type, float addSec);
  void CancelNotification(NotificationType type);
  void CheckNotification();
  /// For developers: a notification in ten seconds.
  void TestTime();

  static std::string GetIntentJsonData(const NotificationRewardInfo& info);
  /// The app was opened from this notification. None grants anything at present.
  static void GetReward(const NotificationRewardInfo& info);

 private:
  void OnAttach() override;
  void Start() override { CheckNotification(); }

  AndroidNotificationMgr* androidNotiMgr = nullptr;
  iOSNotificationMgr* iosNotiMgr = nullptr;
};
