// The commands that get a script past the opening of the game.

#include "core/player/user_daily_reward_loader.h"
#include "core/save/save_loader.h"
#include "core/save/stored_records.h"
#include "playtest/command.h"
#include "progression/tutorial/tutorial_type.h"
#include "services/age_check/check_age.h"

namespace playtest {
namespace {

// Needs only the Runtime that a Session always has, so it also works before launch.
void SettleSave() {
  SaveLoader& save = SaveLoader::Instance();
  save.SetBool(CheckAgeMgr::CHECK_AGE_STATE, true);
  for (const TutorialType type : EnumValues<TutorialType>()) {
    save.SetBool(TutorialDoneKey(type), true);
  }
  // Index 0 is both the entry marked as rewarded and today's target, set below; the two must agree
  // for today's gift to count as taken.
  UserDailyRewardState login;
  login.Init();
  login.rewardedStates.front() = true;
  SaveRecord(UserDailyRewardLoader::kStateKey, login);
  save.SetInt(UserDailyRewardLoader::kTodayTargetKey, 0);
}

const Command kSettleSave("settle-save", [](Session&, const Arguments&) { SettleSave(); });

// The save comes first, because `start` launches the app and plays its opening at once.
const Command kStartSettled("start-settled", [](Session& session, const Arguments&) {
  SettleSave();
  Command::RunLine(session, "start");
});

}  // namespace
}  // namespace playtest
