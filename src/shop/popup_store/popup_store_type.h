#pragma once

#include "engine/base/named_enum.h"

/// The seasonal stores.
NAMED_ENUM(PopupStoreType, christmas);
