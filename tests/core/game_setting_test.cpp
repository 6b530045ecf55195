/*
 * Replaces the settings resource, restarts to have it read, and checks linear interpolation: time
 * 0.5 is a quarter of the way from 6 to 14, giving 8.
 */
#include "core/settings/game_setting.h"

#include "support/game_test.h"

namespace {

using GameSettingTest = GameTest;

TEST_F(GameSettingTest, TheFallingCurveRunsStraightBetweenItsPoints) {
  Options().replacedResources["Setting/GameSetting"] =
      R"({"fallingCurve":[{"time":0,"value":6},{"time":2,"value":14},{"time":3,"value":14}]})";
  Restart();
  const Curve& curve = GameSettingLoader::Instance().gameSetting.fallingCurve;
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 8);
  EXPECT_FLOAT_EQ(curve.Evaluate(2.5f), 14);
}

}  // namespace
