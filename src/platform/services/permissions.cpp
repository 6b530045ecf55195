/*
 * Journals permission requests and plays the user's answer, which arrives later through the
 * runtime and shows only in `scriptedMissing`.
 */
#include "platform/services/permissions.h"

#include "platform/journal.h"

namespace platform {

void Permissions::Request(const std::string& permission) {
  Journal::Instance().Record(kService, "request", {{"permission", permission}});
  // A refusal leaves the permission missing.
  if (scriptedRefusal) return;
  Runtime::Current().Post([this, permission] { scriptedMissing.erase(permission); });
}

void Permissions::OpenAppSettings() { Journal::Instance().Record(kService, "app_settings"); }

}  // namespace platform
