#include "core/settings/game_setting.h"

#include "engine/base/log.h"
#include "engine/base/resources.h"

namespace {

constexpr const char* kPath = "Setting/GameSetting";

/// The setting gives points only, and means straight lines between them.
void JoinWithLines(std::vector<Keyframe>& keys) {
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const float span = keys[i].time - keys[i - 1].time;
    if (span <= 0) continue;
    keys[i - 1].outTangent = keys[i].inTangent = (keys[i].value - keys[i - 1].value) / span;
  }
}

}  // namespace

GameSettingLoader::GameSettingLoader() {
  const std::optional<Json> json = Resources::LoadJson(kPath);
  if (!json) return;
  JsonError error;
  if (!FromJson((*json)["fallingCurve"], gameSetting.fallingCurve.keys, error)) {
    Log::Error("{}: fallingCurve{}", kPath, error.Text());
  }
  JoinWithLines(gameSetting.fallingCurve.keys);
}
