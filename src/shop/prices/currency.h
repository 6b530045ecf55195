#pragma once

#include "engine/base/named_enum.h"

/// The ways of paying. `daily_reward`, `set_package`, `thema_event` and `popup_store` are routes:
/// nothing is paid, and the thing is obtained in that other place.
NAMED_ENUM(Currency, gold, crystal, in_app, ad, ad_cool_time, ad_count, daily_reward, set_package,
           ad_limit_count, ad_ticket, thema_event, free, popup_store);
