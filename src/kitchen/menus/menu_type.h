#pragma once

#include "engine/base/named_enum.h"

/// Bread is sold in the bakery, coffee in the garden.
NAMED_ENUM(MenuType, bread, coffee, count);
