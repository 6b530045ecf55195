/*
 * Decides whether to show the login reward window, and holds back the caller's next step until
 * that window closes. Opening ties table rows to panels by position and then refreshes them from
 * the player's saved state. A click on the waiting day takes the reward and asks the manager for
 * an update; closing is possible only once today's reward is taken.
 */
#include "progression/daily_reward/daily_reward_mgr.h"

#include "core/player/user_daily_reward_loader.h"
#include "core/sound/sound_mgr.h"
#include "core/text/text_loader.h"
#include "engine/graphics/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progression/daily_reward/daily_reward_catalogue.h"
#include "progression/tutorial/tutorial_mgr.h"

namespace {

int Today() { return UserDailyRewardLoader::Instance().GetTodayTargetIdx(); }

bool IsTaken(int day) {
  // The index is not checked here, so `day` must lie within the saved states.
  return UserDailyRewardLoader::Instance().GetUserDailyRewardState().rewardedStates[day];
}

bool IsWaiting(int day) { return day == Today() && !IsTaken(day); }

void ShowOrHide(Label& label, std::string text) {
  label.SetActive(!text.empty());
  label.SetText(std::move(text));
}

}  // namespace

void DailyRewardDayInfoBtn::SetDailyRewardData(const DailyRewardData& row) {
  // Only the address is kept, so the row must outlive the button; the window passes rows owned by
  // the catalogue.
  dailyRewardData = &row;
  // Indices count from 0, so index 0 reads "Day 1".
  dayText->SetText(fmt::format("Day {}", idx + 1));
}

void DailyRewardDayInfoBtn::UpdatePanel() {
  const bool waiting = IsWaiting(idx);
  btn->SetInteractable(waiting);
  anim->SetTrigger(waiting ? "active" : "idle");
  btnImg->SetSprite(waiting ? rewardBtnSprite : IsTaken(idx) ? rewardedBtnSprite : inactiveSprite);
}

void DailyRewardDayInfoBtn::OnClickedBtn() {
  // Asks the saved state again instead of relying on how the button looks.
  if (!IsWaiting(idx)) return;
  PlayClick();
  // A day that the table lacks is still taken, or the window could never close.
  UserDailyRewardLoader::Instance().GetReward(dailyRewardData ? *dailyRewardData
                                                              : DailyRewardData());
  // Comes after the reward is taken, so that the update sees the day as taken.
  DailyRewardMgr::Instance()->UpdateGame();
}

void DailyRewardDetailInfoPanel::SetDailyRewardData(const DailyRewardData& row) {
  const auto* info = DailyRewardLoader::Instance().GetDailyRewardDetailInfo(row.detailInfoKey);
  for (size_t i = 0; i < detailInfoTexts.size(); ++i) {
    // An unknown key hides all the labels. With three labels and two lines the third is hidden;
    // lines beyond the last label are not shown.
    const bool hasLine = info && i < info->detailInfoStrs.size();
    ShowOrHide(*detailInfoTexts[i], hasLine ? Localized(info->detailInfoStrs[i]) : "");
  }
}

void DailyRewardPanel::SetDailyRewardData(const DailyRewardData& row) {
  dayInfoBtn->SetDailyRewardData(row);
  dailyRewardDetailInfoPanel->SetDailyRewardData(row);
  ShowOrHide(*valueText, row.GetValueText());
  thumImg->SetSprite(row.thum);
  staffDisplayInfoObj->SetActive(row.rewardType == RewardType::expert);
  customerDisplayInfoObj->SetActive(row.rewardType == RewardType::customer);
}

void DailyRewardPanel::UpdatePanel() {
  rewardedObj->SetActive(IsTaken(idx));
  targetObj->SetActive(IsWaiting(idx));
  dayInfoBtn->UpdatePanel();
}

void DailyRewardCanvas::OpenCanvas(Action onClosed) {
  const auto& days = DailyRewardLoader::Instance().GetDailyRewardDatas();
  // Stops at the shorter list. With five panels and four rows, the fifth panel is given no row but
  // is still updated.
  for (size_t i = 0; i < std::min(days.size(), dailyRewardPanels.size()); ++i) {
    dailyRewardPanels[i]->SetDailyRewardData(days[i]);
  }
  endCallback = std::move(onClosed);
  SetActive(true);
  UpdateCanvas();
}

void DailyRewardCanvas::UpdateCanvas() {
  for (DailyRewardPanel* panel : dailyRewardPanels) panel->UpdatePanel();
  closeBtnObj->SetActive(IsTaken(Today()));
}

void DailyRewardCanvas::OnClickedClose() {
  // The same test that shows the close button, so both must change together.
  if (!IsTaken(Today())) return;
  PlayClick();
  // Hidden before the callback runs, so the next step starts with the window closed.
  SetActive(false);
  endCallback.Take()();
}

void DailyRewardMgr::StartGame() { UserDailyRewardLoader::Instance(); }

bool DailyRewardMgr::CheckOpenDailyReward(Action next) {
  // During the tutorial `next` is not called at all.
  if (IsTutorialing()) return false;
  if (IsTaken(Today())) {
    // With nothing to claim the next step runs at once, and false tells the caller that no window
    // opened.
    next();
    return false;
  }
  // From here the window holds `next` and runs it on closing.
  dailyRewardCanvas->OpenCanvas(std::move(next));
  return true;
}
