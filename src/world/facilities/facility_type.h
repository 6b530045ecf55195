#pragma once

#include "engine/base/named_enum.h"

/// The two cafés that serve customers.
NAMED_ENUM(FacilityType, bakery, garden, count);
