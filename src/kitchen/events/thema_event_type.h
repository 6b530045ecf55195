#pragma once

#include "engine/base/named_enum.h"

/// The seasonal events. A name is also the text key of the event's title.
NAMED_ENUM(ThemaEventType, e_halloween, e_christmas);
