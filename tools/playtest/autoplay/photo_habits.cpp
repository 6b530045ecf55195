// Takes a photo that is on offer while the main quest or a daily quest asks for one.

#include "core/player/user_daily_quest_loader.h"
#include "core/player/user_main_quest_loader.h"
#include "playtest/autoplay/player.h"
#include "services/photos/capture_mgr.h"

namespace playtest {

namespace {

constexpr double kZoomSec = 0.5;

bool IsPhotoWanted() {
  const auto wants = [](auto* quest) {
    return quest && quest->missionType == QuestMissionType::capture_count && !quest->clear &&
           !quest->CheckAbleToClear();
  };
  return wants(UserMainQuestLoader::Instance().GetUserMainQuestState()) ||
         std::ranges::any_of(UserDailyQuestLoader::Instance().GetUserDailyQuestStates(), wants);
}

const Habit kTakePhoto("take a photo", Priority::urgent, [](Player& player) {
  if (!CaptureMgr::Instance()->curCustomer || !IsPhotoWanted() || !player.Tap("PhotoBubble")) {
    return false;
  }
  player.Wait(kZoomSec);
  if (player.Tap("CaptureBtn")) player.TapSoon("CapturePhotoCanvas/OkBtn");
  return true;
});

}  // namespace

}  // namespace playtest
