/*
 * The two kinds of order, which also key the bubble pools.
 */
#pragma once

#include "engine/base/named_enum.h"

NAMED_ENUM(OrderType, dine_in, take_away);
