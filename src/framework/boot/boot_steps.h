#pragma once

#include "engine/scene/routine.h"

// The two halves of a boot, which every loader goes through with looks of its own.
namespace Quillbark::Core {

/// Holds the logos for a second, then fades them out over another.
Routine HoldAndFadeLogos(Callback<float> setAlpha);

/// Loads the next scene once the App is up, and gives the ad layer the rest of five seconds to
/// have an interstitial ready. The progress runs from 0 to 1, and hurries once nothing is awaited.
Routine LoadModules(Callback<float> setProgress);

/// Whether a loader has gone through both halves: what every loader's `IsDone` answers. A new
/// runtime begins undone.
bool IsBootDone();
void SetBootDone(bool done);

}  // namespace Quillbark::Core
