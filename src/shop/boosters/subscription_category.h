#pragma once

#include "engine/base/named_enum.h"

/// The kinds of booster. A name is also the text key of the booster's title. `sub_pick_double_ing`
/// and `sub_no_ads` have no effect.
NAMED_ENUM(SubscriptionCategory, sub_invite, sub_pick_double_gold, sub_pick_double_ing, sub_no_ads,
           sub_auto_accept_order, sub_auto_gold_pick);
