#pragma once

#include "engine/base/named_enum.h"

/// The steps of a visit. Each facility's behaviour uses some of them, in an order of its own.
NAMED_ENUM(BehaveType, take_place, leave, order, dine_in, pay, check_take_off, look_round,
           wait_coffee, take_away, go_to_terrace, happy, search_place, pay_for_happy,
           pay_for_take_away);

/// Why a visit is cut short.
NAMED_ENUM(ForceLeaveType, rude_smell, rude_stole, release_interior);
