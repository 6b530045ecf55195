#pragma once

#include "engine/base/named_enum.h"

// After Linear they come in threes, which ApplyEase relies on.
NAMED_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
           InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo,
           OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic,
           InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce);

/// Bends a progress from 0 to 1. Both ends stay exact; Back and Elastic overshoot in between.
float ApplyEase(Ease ease, float t);
