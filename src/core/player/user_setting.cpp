#include "core/player/user_setting.h"

#include "engine/base/log.h"
#include "engine/base/resources.h"

UserLoader::UserLoader() {
  constexpr const char* kPath = "Setting/UserSetting";
  const std::optional<Json> json = Resources::LoadJson(kPath);
  JsonError error;
  if (json && !FromJson(*json, userSetting, error)) Log::Error("{}{}", kPath, error.Text());
}
