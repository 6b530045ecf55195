#pragma once

#include "engine/base/named_enum.h"

/// What can lie on the floor or fly to a counter of the top bar.
NAMED_ENUM(WealthType, gold, crystal, follow, ad_ticket);
