#pragma once

#include "engine/base/named_enum.h"

/// The shop's pages. `operation` holds the boosters.
NAMED_ENUM(ShopCategory, package, operation, currency);
