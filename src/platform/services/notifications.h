#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/record.h"
#include "engine/base/signal.h"
#include "engine/scene/singleton.h"

namespace platform {

enum class NotificationImportance { none = 0, low = 2, normal = 3, high = 4 };
enum class LockScreenVisibility { secret = -1, private_ = 0, public_ = 1 };

/// A kind of notification, and how insistent it is. The desktop heeds only the importance.
struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  NotificationImportance importance = NotificationImportance::normal;
  bool enableLights = false;
  bool enableVibration = false;
  bool canShowBadge = false;
  bool canBypassDnd = false;
  LockScreenVisibility lockScreenVisibility = LockScreenVisibility::private_;
};

/// A message for the player at a later time.
struct Notification {
  std::string title;
  std::string text;
  std::string smallIcon;
  DateTime fireTime;
  std::string intentData;
};

/// A notification as the service keeps it and hands it back.
struct NotificationIntent {
  int id = 0;
  std::string channel;
  Notification notification;
};

/// Local notifications, kept in a profile file across runs. One that falls due while the game runs
/// goes to the journal and the desktop; one that fell due while it was closed, to the journal.
class Notifications : public Singleton<Notifications> {
 public:
  static constexpr const char* kService = "notifications";

  void OnCreated();

  void RegisterChannel(NotificationChannel channel);
  /// Gives an id above 0 that is never used again.
  int Send(Notification notification, const std::string& channelId);
  void CancelScheduled(int id);
  /// Takes back what this run has put on the desktop.
  void CancelAllDisplayed();

  const std::vector<NotificationChannel>& Channels() const { return channels_; }
  const std::vector<NotificationIntent>& Scheduled() const { return scheduled_; }

  /// The notification through which the app was opened. The desktop never has one; a test may.
  std::optional<NotificationIntent> openingIntent;
  /// Tells of each that falls due while the game runs.
  Signal<const NotificationIntent&> received;
  /// Off unless a person is playing, so that tests never disturb the desktop.
  bool showOnDesktop = false;

 private:
  void Load();
  void Save() const;
  std::vector<NotificationIntent> TakeDue();
  void WatchClock();
  void Deliver(const NotificationIntent& intent);

  std::vector<NotificationChannel> channels_;
  std::vector<NotificationIntent> scheduled_;
  int lastId_ = 0;
  bool watching_ = false;
};

}  // namespace platform
