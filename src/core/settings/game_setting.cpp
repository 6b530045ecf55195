/*
 * Reads the falling curve's points from the setting table and sets tangents that make each segment
 * straight. The default curve stays when the table gives no points.
 */
#include "core/settings/game_setting.h"

#include "core/tables/table.h"

namespace {

struct Point {
  float time = 0;
  float value = 0;
  RECORD_FIELDS(time, value);
};

/// The setting gives points only, and means straight lines between them.
void JoinWithLines(std::vector<Keyframe>& keys) {
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const float span = keys[i].time - keys[i - 1].time;
    if (span <= 0) continue;
    // From (0, 2) to (2, 6) the slope is 4 / 2 = 2, set at both ends of the segment.
    keys[i - 1].outTangent = keys[i].inTangent = (keys[i].value - keys[i - 1].value) / span;
  }
}

}  // namespace

GameSettingLoader::GameSettingLoader() {
  std::vector<Keyframe> keys;
  for (const Point& point : TableRow::Open("Setting/GameSetting").Rows<Point>("fallingCurve")) {
    keys.push_back({point.time, point.value});
  }
  JoinWithLines(keys);
  if (!keys.empty()) gameSetting.fallingCurve.keys = std::move(keys);
}
