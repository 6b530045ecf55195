#pragma once

#include <string>

#include "engine/base/callback.h"

// An ad answers seconds after it is asked for, and its offer stays on the screen meanwhile. These
// keep each offer to one request at a time, also where two buttons sell the same thing.

/// While this holds, the offer ignores taps.
bool IsAdPending(const std::string& offerKey);

/// Marks the offer as waiting, and gives the callback for its ad request. `onWatched` runs only if
/// the ad earned its reward and `owner` still lives.
Callback<bool> AwaitAd(const Trackable& owner, const std::string& offerKey, Action onWatched);

/// Counts a watched ad towards the quests.
void ReportAdMission();
