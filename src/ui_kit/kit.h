#pragma once

// Everything that a builder needs. For a worked example see core/settings/setting_view.cpp.

#include "engine/scene/scenes.h"
#include "ui_kit/buttons.h"
#include "ui_kit/motion.h"
#include "ui_kit/spot.h"
#include "ui_kit/theme.h"
#include "ui_kit/widgets.h"
#include "ui_kit/windows.h"
