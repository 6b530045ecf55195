#include "core/player/user_setting.h"

#include "core/tables/table.h"

UserLoader::UserLoader() : userSetting(TableRow::Open("Setting/UserSetting").As<UserSetting>()) {}
