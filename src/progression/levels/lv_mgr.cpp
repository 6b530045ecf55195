/*
 * Runs the level-up window and the level information window. LvMgr hides both in Awake, opens them
 * on request and refreshes both in UpdateGame. The level-up window looks up its level's row when
 * it opens and pays from that row when it closes, whereas the level number is read from
 * UserLvLoader at every refresh.
 */
#include "progression/levels/lv_mgr.h"

#include "core/player/user.h"
#include "core/player/user_lv_loader.h"
#include "core/sound/sound_mgr.h"
#include "engine/base/saturate.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progression/levels/lv_catalogue.h"
#include "progression/levels/lv_details.h"
#include "progression/progress_fraction.h"
#include "progression/rewards/reward_panel.h"
#include "progression/tutorial/tutorial_mgr.h"

namespace {

int CurrentLv() { return UserLvLoader::Instance().GetLv(); }

}  // namespace

// The two package types are not shown as rewards here. The fit is chosen on every call, because
// the same panel may show an icon for one level and a figure for another.
void LvUpRewardPanel::SetData(const RewardData& rewardData) {
  using enum RewardType;
  const RewardType type = rewardData.rewardType;
  SetActive(type != shop_pb_package && type != event_pb_package);
  reward->SetData(rewardData);
  const bool isFigure = type == customer || type == rude || type == special || type == expert;
  (isFigure ? figureFit : iconFit).ApplyTo(*reward->thumImg);
}

void LvUpCanvas::OpenCanvas(Action onClosed) {
  endCallback = std::move(onClosed);
  // The row is kept until the window closes, so the rewards paid are the ones that were shown.
  lvInfo = LvLoader::Instance().GetLvInfo(CurrentLv());
  PlaySound(SoundEffectName::purchase);
  SetActive(true);
  UpdateCanvas();
}

void LvUpCanvas::UpdateCanvas() {
  lvText->SetText(std::to_string(CurrentLv()));
  // Panels without a reward are hidden: with three panels and two rewards, the third goes. A level
  // without a row hides them all.
  for (size_t i = 0; i < lvUpRewardPanels.size(); ++i) {
    if (lvInfo && i < lvInfo->rewardDatas.size()) {
      lvUpRewardPanels[i]->SetData(lvInfo->rewardDatas[i]);
    } else {
      lvUpRewardPanels[i]->SetActive(false);
    }
  }
}

void LvUpCanvas::OnClickedCloseBtn() {
  PlayClick();
  // Rewards are granted before the callback runs, so whatever it starts already finds them with
  // the player.
  if (lvInfo) UserLvLoader::Instance().ReceiveReward(*lvInfo);
  SetActive(false);
  endCallback.Take()();
}

void LvInfoCanvas::InitCanvas() {
  detailCtns = GetNode().FindAllInChildren<UserEffectDetailContainer>();
  for (UserEffectDetailContainer* container : detailCtns) container->InitContainer();
  SetActive(false);
}

void LvInfoCanvas::OpenCanvas() {
  SetActive(true);
  UpdateCanvas();
}

void LvInfoCanvas::UpdateCanvas() {
  for (UserEffectDetailContainer* container : detailCtns) container->UpdateContainer();
  lvText->SetText(std::to_string(CurrentLv()));
  const int follow = User::Instance().GetFollow();
  // No next row means the top level, shown as a full bar and "Max". Otherwise the bar measures the
  // whole follow total and not the part since the last level: 150 of 200 fills 0.75.
  const LvInfo* next = LvLoader::Instance().GetLvInfo(SaturatingAdd(CurrentLv(), 1));
  progressBarImg->SetFillAmount(next ? Fraction(follow, next->follow) : 1);
  stateText->SetText(next ? fmt::format("{}/{}", follow, next->follow) : "Max");
}

void LvInfoCanvas::OnClickedCloseCanvas() {
  PlayClick();
  SetActive(false);
}

void LvMgr::Awake() {
  lvInfoCanvas->InitCanvas();
  lvUpCanvas->InitCanvas();
}

// Looks again every frame until the tutorial is over. The callback is taken by value so that it
// lives on in the routine across those waits. The level is read when the window opens, not when it
// was asked for.
Routine LvMgr::OpenWhenFree(Action onClosed) {
  while (IsTutorialing()) co_await NextFrame();
  lvUpCanvas->OpenCanvas(std::move(onClosed));
}

void LvMgr::UpdateGame() {
  lvInfoCanvas->UpdateCanvas();
  lvUpCanvas->UpdateCanvas();
}
