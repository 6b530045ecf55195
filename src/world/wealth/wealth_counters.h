#pragma once

#include "world/wealth/wealth_type.h"

// The currency bar, by kind of wealth. Ad tickets have no counter there.

/// Lets the counter climb. For follow points that may bring a new level.
void AdvanceCounter(WealthType type, int value);
/// Makes the counter jump to the player's total.
void RefreshCounter(WealthType type);
