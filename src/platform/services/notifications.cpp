/*
 * Keeps a list of timed messages, delivers each one once its time has passed, and mirrors the list
 * to a profile file. Startup reads the file, journals what fell due in the meantime, and starts a
 * check that reposts itself through the runtime for as long as something is scheduled. Sending,
 * cancelling and taking due messages all change the same list and save it at once.
 */
#include "platform/services/notifications.h"

#include <algorithm>

#include "engine/base/clocks.h"
#include "engine/base/saturate.h"
#include "platform/journal.h"
#include "platform/profile.h"
#include "platform/services/desktop_tray.h"

namespace platform {
namespace {

constexpr const char* kFileName = "notifications.json";

// A flat row with the time as text. `Save` fills it by position, so the order of the members must
// match the list there.
struct SavedNotification {
  int id = 0;
  std::string channel;
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string fireTime;
  std::string intentData;
  RECORD_FIELDS(id, channel, title, text, smallIcon, fireTime, intentData);
};

struct SavedSchedule {
  // Saved apart from the rows, so that ids of delivered or cancelled messages stay used. After ids
  // 1 to 3 have all gone out, the next run still continues with 4.
  int lastId = 0;
  std::vector<SavedNotification> scheduled;
  RECORD_FIELDS(lastId, scheduled);
};

void Report(const char* event, const NotificationIntent& intent) {
  Journal::Instance().Record(Notifications::kService, event,
                             {{"id", intent.id},
                              {"channel", intent.channel},
                              {"title", intent.notification.title},
                              {"text", intent.notification.text},
                              {"fire_time", intent.notification.fireTime.ToString()},
                              {"intent", intent.notification.intentData}});
}

}  // namespace

void Notifications::OnCreated() {
  Load();
  // Missed messages are only journalled: they skip `Deliver`, so neither the tray nor `received`
  // hears of them.
  for (const NotificationIntent& missed : TakeDue()) Report("delivered", missed);
  WatchClock();
}

void Notifications::RegisterChannel(NotificationChannel channel) {
  // Registering an id again replaces the earlier channel.
  std::erase_if(channels_, [&](const auto& known) { return known.id == channel.id; });
  channels_.push_back(std::move(channel));
}

int Notifications::Send(Notification notification, const std::string& channelId) {
  lastId_ = SaturatingAdd(lastId_, 1);
  scheduled_.push_back({lastId_, channelId, std::move(notification)});
  Report("scheduled", scheduled_.back());
  Save();
  WatchClock();
  return lastId_;
}

void Notifications::CancelScheduled(int id) {
  // An id that is unknown or already delivered leaves the journal and the file untouched.
  if (std::erase_if(scheduled_, [id](const auto& intent) { return intent.id == id; }) == 0) return;
  Journal::Instance().Record(kService, "cancelled", {{"id", id}});
  Save();
}

void Notifications::CancelAllDisplayed() {
  Journal::Instance().Record(kService, "tray_cleared");
  if (DesktopTray* tray = DesktopTray::Find()) tray->Clear();
}

void Notifications::Load() {
  const std::optional<std::string> text = Profile::Instance().Read(kFileName);
  if (!text) return;
  const std::optional<Json> json = Json::Parse(*text);
  SavedSchedule saved;
  JsonError error;
  if (!json || !FromJson(*json, saved, error)) {
    Log::Warning("{} cannot be read: its reminders are dropped", kFileName);
    return;
  }
  // A negative number in the file becomes 0, which keeps the next id above 0.
  lastId_ = std::max(0, saved.lastId);
  for (const SavedNotification& row : saved.scheduled) {
    const std::optional<DateTime> fireTime = DateTime::Parse(row.fireTime);
    // A row whose time cannot be parsed is left out; the others still load.
    if (!fireTime) continue;
    scheduled_.push_back(
        {row.id, row.channel, {row.title, row.text, row.smallIcon, *fireTime, row.intentData}});
  }
}

void Notifications::Save() const {
  SavedSchedule saved{lastId_, {}};
  for (const auto& [id, channel, content] : scheduled_) {
    saved.scheduled.push_back({id, channel, content.title, content.text, content.smallIcon,
                               content.fireTime.ToString(), content.intentData});
  }
  Profile::Instance().Write(kFileName, ToJson(saved).Dump());
}

std::vector<NotificationIntent> Notifications::TakeDue() {
  const auto fireTime = [](const auto& intent) { return intent.notification.fireTime; };
  const DateTime now = DeviceClock::Now();
  // This runs every frame, so it leaves before the sort and the file write when nothing is due.
  if (std::ranges::none_of(
          scheduled_, [&](DateTime at) { return at <= now; }, fireTime))
    return {};

  // The search below needs this order, and a stable sort keeps messages with equal times in the
  // order of the list. With times 10, 12 and 15 and a clock at 12, `firstLater` points at 15, so
  // 10 and 12 are taken.
  std::ranges::stable_sort(scheduled_, {}, fireTime);
  const auto firstLater = std::ranges::upper_bound(scheduled_, now, {}, fireTime);
  std::vector<NotificationIntent> due(scheduled_.begin(), firstLater);
  scheduled_.erase(scheduled_.begin(), firstLater);
  // Saved before the caller delivers anything, so a run that breaks off during delivery does not
  // repeat the messages.
  Save();
  return due;
}

// Looks every frame, since the player can move the clock at any time.
void Notifications::WatchClock() {
  // The exchange also sets the flag, so at most one check is pending at a time.
  if (scheduled_.empty() || std::exchange(watching_, true)) return;
  Runtime::Current().Post([this] {
    // Cleared first, so a listener that calls `Send` can post the next check itself; the call
    // below then finds it pending.
    watching_ = false;
    for (const NotificationIntent& intent : TakeDue()) Deliver(intent);
    WatchClock();
  });
}

void Notifications::Deliver(const NotificationIntent& intent) {
  Report("delivered", intent);
  const auto channel = std::ranges::find(channels_, intent.channel, &NotificationChannel::id);
  // A message whose channel was never registered counts as not silenced.
  const bool silenced =
      channel != channels_.end() && channel->importance == NotificationImportance::none;
  if (showOnDesktop && !silenced) {
    DesktopTray::Instance().Show(intent.notification.title, intent.notification.text);
  }
  // Listeners are told even when the desktop shows nothing.
  received.Emit(intent);
}

}  // namespace platform
