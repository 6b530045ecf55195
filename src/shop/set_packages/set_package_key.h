#pragma once

#include "engine/base/named_enum.h"

/// The themed furniture sets.
NAMED_ENUM(SetPackageKey, night_sea, candy_shop, halloween, christmas);
