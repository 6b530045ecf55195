#pragma once

#include "engine/base/curve.h"
#include "engine/scene/singleton.h"

/// The game's global tuning: fixed rules, and one curve from "Setting/GameSetting".
struct GameSetting {
  static constexpr const char* GameName = "Hazelnut Loft";

  static constexpr float moveSpeed = 1.5f;  ///< World units a second.
  static constexpr float orderingWaitMinSec = 1;
  static constexpr float orderingWaitMaxSec = 2;
  static constexpr float mealWaitSec = 10;
  static constexpr float order_auto_accept_sec = 20;

  static constexpr int showcase_display_count = 4;
  static constexpr int employee_setup_count = 6;
  static constexpr int menu_max_lv = 5;
  static constexpr int expert_max_lv = 5;
  static constexpr int employee_max_lv = 5;
  static constexpr int draw_max_lv = 5;

  static constexpr float puzzle_ad_special_chance = 1;  ///< Per cent of new pieces.
  static constexpr int capture_chance = 15;             ///< Per cent of meals that offer a photo.
  static constexpr float standard_regular_favorite = 50;

  /// A puzzle piece's speed in world units a second, by the seconds since it began to fall.
  Curve fallingCurve = Curve::Linear(0, 0, 1, 0);
};

/// Loads the authored part of `GameSetting` on first use.
class GameSettingLoader : public Singleton<GameSettingLoader> {
 public:
  GameSettingLoader();

  GameSetting gameSetting;
};
