/*
 * Fills the achievement rows and lists the claimable ones first. `StartGame` has to run before the
 * first update, since an unlocked row reads its player state through the pointer fetched there. A
 * claim refreshes its own row alone, so the order changes only with the next update of the
 * category.
 */
#include "progression/achievements/achievement_page.h"

#include "core/player/user_achievement_loader.h"
#include "engine/ui/label.h"
#include "progression/achievements/achievement_catalogue.h"
#include "world/wealth/currency_catalogue.h"

namespace {

constexpr int kLargestPlainTarget = 1000;

}  // namespace

void QuestAchievementPanel::StartGame() {
  userAchievementState =
      UserAchievementLoader::Instance().GetUserAchievementState(achievementData->key);
}

void QuestAchievementPanel::UpdatePanel() {
  SetActive(achievementData->unlockConditionData.CheckUnlockCondition());
  if (!IsActive()) return;
  const AchievementLoader& catalogue = AchievementLoader::Instance();
  const UserAchievementState& state = *userAchievementState;
  clearBtn->UpdateBtn(catalogue.GetAchievementRewardData(*achievementData, state),
                      state.CheckAbleToClear());

  const int target = catalogue.GetTargetValue(*achievementData, state);
  ShowMission(achievementData->missionType, target);
  ShowProgress(state.GetCount(), target, false);
  // A target of 1000 skips this; from 1001 on, both numbers are formatted as prices.
  if (target > kLargestPlainTarget) {
    valueStateText->SetText(CurrencyLoader::ConvertPrice(state.GetCount()) + "/" +
                            CurrencyLoader::ConvertPrice(target));
  }
}

void QuestAchievementPanel::Claim() {
  // The button pays before the achievement is cleared; the update after that shows the new state.
  clearBtn->Pay("achievement_reward", achievementData->key);
  UserAchievementLoader::Instance().ClearAchievement(*userAchievementState);
  UpdatePanel();
}

void QuestAchievementCategoryPanel::StartGame() {
  for (QuestAchievementPanel* panel : questAchievementPanels) panel->StartGame();
}

void QuestAchievementCategoryPanel::UpdatePanel() {
  std::vector<Node*> rows;
  std::vector<Node*> underWay;
  for (QuestAchievementPanel* panel : questAchievementPanels) {
    panel->UpdatePanel();
    // Locked rows join neither list.
    if (!panel->IsActive()) continue;
    (panel->clearBtn->ableToClear ? rows : underWay).push_back(&panel->GetNode());
  }
  // If B and D are claimable and A and C are not, the order becomes B, D, A, C.
  rows.insert(rows.end(), underWay.begin(), underWay.end());
  Arrange(rows);
}
