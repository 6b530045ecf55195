/*
 * Runs the daily page of the quest window, with a panel for each quest and one for clearing them
 * all. StartGame must come first, as it fetches the saved states that the quest panels read.
 * UpdatePanel on the category then chooses the reward tier, refreshes the panels and sorts their
 * rows. A claim changes the saved state and refreshes the quest canvas, except that the all-clear
 * reward is paid later, once the popup or the ad has answered.
 */
#include "progression/quests/daily_quest_page.h"

#include "core/player/user_daily_quest_loader.h"
#include "core/popups/popup_mgr.h"
#include "core/text/text_loader.h"
#include "engine/ui/label.h"
#include "progression/quests/daily_quest_catalogue.h"
#include "progression/quests/quest_catalogue.h"
#include "progression/quests/quest_mgr.h"
#include "services/ads/ad_mgr.h"
#include "services/ads/ads_helper.h"

namespace {

constexpr int kAllClearCrystals = 15;
// This replaces the plain amount and is not added to it.
constexpr int kAllClearCrystalsWithAd = 30;

RewardData Crystals(int amount) { return {RewardType::crystal, std::to_string(amount)}; }

}  // namespace

// dailyQuestData must be set by now. The state found here is kept, and UpdatePanel and Claim use
// it without a check.
void QuestDailyQuestPanel::StartGame() {
  userDailyState = UserDailyQuestLoader::Instance().GetUserDailyQuestState(dailyQuestData->key);
}

void QuestDailyQuestPanel::UpdatePanel() {
  // The condition is tested at every refresh, so a quest appears once it is unlocked. A locked one
  // stops here, and its button keeps whatever it last showed.
  SetActive(dailyQuestData->unlockConditionData.CheckUnlockCondition());
  if (!IsActive()) return;
  DailyQuestRewardData reward;
  DailyQuestLoader::Instance().SetDailyQuestRewardData(*dailyQuestData, reward);
  clearBtn->UpdateBtn(reward, userDailyState->CheckAbleToClear());
  ShowMission(dailyQuestData->missionType, dailyQuestData->missionValue);
  ShowProgress(userDailyState->count, dailyQuestData->missionValue, userDailyState->clear);
}

void QuestDailyQuestPanel::Claim() {
  clearBtn->Pay("daily_quest_reward", dailyQuestData->key);
  UserDailyQuestLoader::Instance().ClearDailyQuest(*userDailyState);
  // Refreshing after the quest is marked as cleared lets its row move down among the finished
  // ones.
  QuestMgr::Instance()->questCanvas->UpdateCanvas();
}

void QuestDailiyAllClearPanel::UpdatePanel() {
  titleText->SetText(Localized("all_clear_daily_quest"));
  subText->SetText(Localized("all_clear_daily_ques_sub"));

  const UserDailyQuestLoader& today = UserDailyQuestLoader::Instance();
  int total = 0;
  int done = 0;
  for (const UserDailyQuestState* state : today.GetUserDailyQuestStates()) {
    const DailyQuestData* quest = DailyQuestLoader::Instance().GetDailyQuestData(state->key);
    // Locked quests count on neither side: of five quests with one locked and two cleared, the
    // panel shows 2 of 4.
    if (!quest->unlockConditionData.CheckUnlockCondition()) continue;
    ++total;
    if (state->clear) ++done;
  }
  // An open offer counts as a reward already taken, so the button cannot start a second claim
  // before the first is answered.
  const bool gotReward = awaitingAnswer_ || today.CheckAllClearReward();
  ShowProgress(done, total, gotReward);
  clearBtn->UpdateBtn(Crystals(kAllClearCrystals), !gotReward && today.CheckAllClear());
}

void QuestDailiyAllClearPanel::Claim() {
  awaitingAnswer_ = true;
  const Callback<bool> pay(*this, [this](bool watchedAd) { Pay(watchedAd); });
  // Any answer but success pays the plain reward at once. Success shows the ad, which then reports
  // through the same `pay` whether it was watched.
  const ResultCallback answer = [pay](CallbackResult result) {
    if (result != CallbackResult::success) return pay(false);
    AdMgr::Instance()->ShowRewardedVideoAds(AdsHelper::EPlacement::daily_reward_double, pay);
  };
  PopupMgr::Instance()->OpenPopup(
      PopupType::suggest_ad, Sprite(), Sprite(), Localized("word_add_reward"),
      Localized("message_daily_all_clear"), Crystals(kAllClearCrystals), answer);
  QuestMgr::Instance()->questCanvas->UpdateCanvas();
}

// The plain reward is earned either way, so an ad that fails must not cost it.
void QuestDailiyAllClearPanel::Pay(bool watchedAd) {
  // The saved flag takes over as the waiting one falls, so the next refresh still shows the reward
  // as taken.
  awaitingAnswer_ = false;
  UserDailyQuestLoader::Instance().SetAllClearRewardState(true);
  if (watchedAd) QuestLoader::Instance().AddMission(QuestMissionType::show_ad_count);
  Crystals(watchedAd ? kAllClearCrystalsWithAd : kAllClearCrystals)
      .ReceiveReward(clearBtn->GetNode().Position(), "reward",
                     watchedAd ? "daily_all_clear_ad" : "daily_all_clear", true);
}

void QuestDailyCategoryPanel::StartGame() {
  for (QuestDailyQuestPanel* panel : dailyQuestPanels) panel->StartGame();
}

void QuestDailyCategoryPanel::UpdatePanel() {
  // The tier must be chosen before the panels refresh, because their gold amounts are worked out
  // from it.
  DailyQuestLoader::Instance().UpdateDailyQuestRewardInfo();
  std::vector<Node*> rows;
  std::vector<Node*> underWay;
  std::vector<Node*> done;
  for (QuestDailyQuestPanel* panel : dailyQuestPanels) {
    panel->UpdatePanel();
    if (!panel->IsActive()) continue;
    // Claimable quests come first, then those under way, then the finished ones, and panels keep
    // their order within a group. If A is under way, B finished and C claimable, the rows read C,
    // A, B.
    auto& group = panel->clearBtn->ableToClear   ? rows
                  : panel->userDailyState->clear ? done
                                                 : underWay;
    group.push_back(&panel->GetNode());
  }
  rows.insert(rows.end(), underWay.begin(), underWay.end());
  rows.insert(rows.end(), done.begin(), done.end());
  Arrange(rows);
  allClearPanel->UpdatePanel();
}
