#pragma once

#include "engine/base/named_enum.h"

/// The habits that a kind of customer can have.
NAMED_ENUM(CustomerActionType, normal, straight_order, many_tip, multi_tip, pay_follow, pay_crystal,
           eating_speed, moving_speed, always_take_away);
