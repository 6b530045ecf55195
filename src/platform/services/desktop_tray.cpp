/*
 * Shows desktop notifications through libnotify and keeps the shown ones, so that Clear can close
 * them.
 */
#include "platform/services/desktop_tray.h"

#include <libnotify/notify.h>

namespace platform {

DesktopTray::DesktopTray() { notify_init("Hazelnut Loft"); }

DesktopTray::~DesktopTray() {
  // Emptied by hand because members are destroyed only after this body, when libnotify would
  // already be shut down.
  shown_.clear();
  notify_uninit();
}

void DesktopTray::Show(const std::string& title, const std::string& text) {
  // Daemons read the body as markup.
  gchar* body = g_markup_escape_text(text.c_str(), -1);
  shown_.emplace_back(notify_notification_new(title.c_str(), body, nullptr));
  g_free(body);
  // One that fails to show is not kept.
  if (!notify_notification_show(shown_.back().get(), nullptr)) shown_.pop_back();
}

void DesktopTray::Clear() {
  for (const auto& notification : shown_) notify_notification_close(notification.get(), nullptr);
  shown_.clear();
}

void DesktopTray::Release::operator()(NotifyNotification* notification) const {
  g_object_unref(notification);
}

}  // namespace platform
