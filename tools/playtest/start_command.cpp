#include "engine/scene/scenes.h"
#include "playtest/command.h"

namespace playtest {
namespace {

constexpr double kStartLimitSec = 30;

const Command kStart("start", [](Session& session, const Arguments&) {
  session.Launch();
  // TODO(TitleMgr): tap through the title and the age check.
  if (!session.RunUntil([] { return Scenes::CurrentName() == "Bakery"; }, kStartLimitSec)) {
    throw Failure("the bakery scene did not start");
  }
  session.RunFrames(12);
});

}  // namespace
}  // namespace playtest
