#pragma once

#include "engine/base/named_enum.h"

/// The way a character faces. Figures are drawn facing left.
NAMED_ENUM(CharDirection, left, right);
