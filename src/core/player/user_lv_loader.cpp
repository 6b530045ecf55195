/*
 * Raises the player's level as the follow total grows and pays each level's rewards once.
 * StartGame works out the level directly from the total and grants overdue unlocks, while
 * CheckLvUp climbs one level at a time during play, each step waiting for the window's callback.
 * ReceiveReward and StartGame share the rewarded flag of a level, so whichever comes first settles
 * it.
 */
#include "core/player/user_lv_loader.h"

#include "core/hud/currency_bar.h"
#include "core/player/reward_grants.h"
#include "core/player/user.h"
#include "core/save/save_loader.h"
#include "core/save/stored_records.h"
#include "engine/base/saturate.h"
#include "framework/core/inapp_review.h"
#include "progression/levels/lv_catalogue.h"
#include "progression/levels/lv_mgr.h"
#include "services/analytics/analytics.h"
#include "world/areas/area_mgr.h"

namespace {

constexpr int kReviewPromptLv = 5;

}  // namespace

UserLvLoader::UserLvLoader() : curLv(SaveLoader::Instance().GetInt(CUR_LV_IDX, 1, {.least = 1})) {
  LoadRecords(USER_LV_REWARD_STATE, userLvRewardStates);
}

void UserLvLoader::StartGame() {
  const auto& levels = LvLoader::Instance().GetLvInfos();
  const int follow = User::Instance().GetFollow();
  // The last row that is reached wins, so the rows must be in rising order. With levels 1, 2 and 3
  // at 0, 100 and 250 points, a total of 120 gives level 2.
  for (const LvInfo& level : levels) {
    if (follow >= level.follow) curLv = level.lv;
  }
  for (const LvInfo& level : levels) {
    if (level.lv > curLv) continue;
    UserLvRewardState& state = GetUserLvRewardState(level.lv);
    if (state.rewarded) continue;
    const auto unlocks = RewardsOfKinds(
        level.rewardDatas, {RewardType::recipe, RewardType::customer, RewardType::rude,
                            RewardType::special, RewardType::match_game, RewardType::expert});
    GrantRewards(unlocks, "reward", "lvup", false);
    // ReceiveReward will pay nothing more for this level, including the kinds left out above.
    state.rewarded = true;
  }
  SaveData();
}

void UserLvLoader::CheckLvUp() {
  // Further calls are ignored while a level-up is under way. The callback lifts the block and
  // checks again, so points for two levels open two windows in turn.
  if (checkingLvUp) return;
  const LvInfo* next = LvLoader::Instance().GetLvInfo(SaturatingAdd(curLv, 1));
  if (!next || User::Instance().GetFollow() < next->follow) return;
  checkingLvUp = true;
  LvUp([this] {
    checkingLvUp = false;
    CheckLvUp();
  });
}

void UserLvLoader::LvUp(const Action& endCallback) {
  // Raised first, because the analytics calls, the review check and the save below use the new
  // level.
  ++curLv;
  if (StateMgr* bar = StateMgr::Instance()) bar->stateCanvas->followPanel->UpdatePanel();
  if (LvMgr* windows = LvMgr::Instance()) windows->OpenLvUpCanvas(endCallback);
  AnalyticsSender::StageEvent().CompleteStage("lv_up", curLv, 0);
  AnalyticsHelper::EventLog("userLvUp",
                            {AnalyticsHelper::Retention(), {"lv", std::to_string(curLv)}});
  if (curLv == kReviewPromptLv) {
    Quillbark::Core::InappReview::Show();
  }
  AnalyticsSender::CustomEvent().Send("level_up", {}, {{"level_name", curLv}});
  SaveData();
}

void UserLvLoader::ReceiveReward(const LvInfo& lvInfo) {
  UserLvRewardState& state = GetUserLvRewardState(lvInfo.lv);
  if (state.rewarded) return;
  // Set before granting, so that a call made during the grant cannot pay twice.
  state.rewarded = true;
  GrantRewards(lvInfo.rewardDatas, "reward", "lvup", true);
  if (auto* areas = AreaMgr::Instance()) areas->UpdateGame();
  SaveData();
}

UserLvRewardState& UserLvLoader::GetUserLvRewardState(int lv) {
  return userLvRewardStates.FindOrAdd(lv, [this] { SaveData(); });
}

void UserLvLoader::SaveData() {
  SaveLoader::Instance().SetInt(CUR_LV_IDX, curLv);
  SaveRecords(USER_LV_REWARD_STATE, userLvRewardStates);
}
