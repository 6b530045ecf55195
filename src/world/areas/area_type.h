#pragma once

#include "engine/base/named_enum.h"

/// The places that the camera can show.
NAMED_ENUM(AreaType, bakery, bakery_showcase, match_game, garden);
