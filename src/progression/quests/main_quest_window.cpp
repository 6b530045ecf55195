/*
 * Shows the current main quest in its window and pays out its reward. SetMainQuestData binds the
 * saved state and its table row, and UpdateCanvas fills the texts, value panel, reward and buttons
 * from a single MainQuestValueState. A claim pays first, then moves the chain on and binds the
 * next quest both here and on the HUD line. The red dot is shared with that line, which sets it
 * again whenever it redraws.
 */
#include "progression/quests/main_quest_window.h"

#include "core/events/red_dot_mgr.h"
#include "core/player/user_main_quest_loader.h"
#include "core/sound/sound_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progression/quests/main_quest_btn_panel.h"
#include "progression/quests/main_quest_guides.h"
#include "progression/quests/quest_catalogue.h"
#include "progression/quests/quest_mgr.h"
#include "services/analytics/analytics.h"

namespace {

// Only ever lights the dot. Putting it out is left to OnClickedClear and to the HUD line's
// UpdatePanel.
void LightBadgeIfClearable() {
  const UserMainQuestState* state = UserMainQuestLoader::Instance().GetUserMainQuestState();
  if (state && state->CheckAbleToClear()) SetRedDot(RedDotCategory::main_quest, true);
}

void ReportCleared(const MainQuestData& quest) {
  AnalyticsSender::StageEvent().CompleteStage("main_quest", quest.order, 0);
  AnalyticsHelper::EventLog(
      "clearMainQuest",
      {AnalyticsHelper::Retention(), {"key", quest.key}, {"order", std::to_string(quest.order)}});
  AnalyticsSender::CustomEvent().Send("quest_complete", {}, {{"quest_id", quest.order}});
}

}  // namespace

void MainQuestOnlyTextValuePanel::SetMainQuestValueState(const MainQuestValueState& state) {
  valueStateText->SetText(state.valueStateText);
}

void MainQuestOnlyImageValuePanel::SetMainQuestValueState(const MainQuestValueState& state) {
  img->SetSprite(state.sprite);
  const bool isFigure = state.missionType == QuestMissionType::purchase_expert;
  (isFigure ? figureFit : PictureFit()).ApplyTo(*img);
}

void MainQuestImageAndTextValuePanel::SetMainQuestValueState(const MainQuestValueState& state) {
  img->SetSprite(state.sprite);
  valueStateText->SetText(state.valueStateText);
}

void MainQuestValueMainPanel::SetMainQuestValueState(const MainQuestValueState& state) {
  for (MainQuestValuePanel* panel : mainQuestValuePanels) {
    const bool suits = panel->mainQuestValuePanelType == state.panelType;
    panel->ActivePanel(suits);
    // Only the matching panel is filled; the others are hidden and keep whatever they last held.
    if (suits) panel->SetMainQuestValueState(state);
  }
}

void MainQuestRewardPanel::SetMainQuestData(const MainQuestData& quest) {
  // Emptied first, so that a quest without a currency reward does not keep the previous quest's
  // picture and amount. There is a single reward box, so the last currency in the list is the one
  // that stays.
  reward->SetData({}, "");
  for (const RewardData& each : quest.rewardDatas) {
    if (each.IsCurrency()) reward->SetData(each.GetThumSprite(), each.rewardValue);
  }
}

void MainQuestCanvas::SetMainQuestData() {
  userMainQuestState = UserMainQuestLoader::Instance().GetUserMainQuestState();
  // At the end of the chain mainQuestData keeps pointing to the last quest, so the other methods
  // test the state and not the quest.
  if (!userMainQuestState) return;
  mainQuestData = MainQuestLoader::Instance().GetMainQuestData(userMainQuestState->key);
  LightBadgeIfClearable();
  UpdateCanvas();
}

void MainQuestCanvas::UpdateCanvas() {
  if (!IsShown() || !userMainQuestState) return;
  const MainQuestValueState state =
      MainQuestLoader::Instance().GetMainQuestValueState(*mainQuestData, *userMainQuestState);
  titleText->SetText(QuestLoader::Instance().GetQuestMissionTitle(state.missionType));
  subText->SetText(state.subTitleText);
  valueMainPanel->SetMainQuestValueState(state);
  rewardPanel->SetMainQuestData(*mainQuestData);
  clearBtn->SetActive(state.isClear);
  guideBtn->SetActive(!state.isClear && state.haveGuide);
}

void MainQuestCanvas::OpenMainQuest() {
  if (!userMainQuestState) return;
  // Activation has to come first, because UpdateCanvas returns at once while the window is not
  // shown.
  SetActive(true);
  UpdateCanvas();
}

void MainQuestCanvas::CloseBtn() {
  PlayClick();
  SetActive(false);
  LightBadgeIfClearable();
}

void MainQuestCanvas::OnClickedClear() {
  // Stops a claim when the chain is finished or the quest is already claimed, so the rewards below
  // are not paid twice.
  if (!userMainQuestState || userMainQuestState->clear) return;
  PlayClick();
  PlaySound(SoundEffectName::get_wealth);

  // This reference stays on the claimed quest's row even after SetMainQuestData points
  // mainQuestData at the next one.
  const MainQuestData& quest = *mainQuestData;
  const Vec2 from = rewardPanel->reward->GetNode().Position();
  for (const RewardData& reward : quest.rewardDatas) {
    reward.ReceiveReward(from, "main_quest_reward", quest.key, true);
  }
  ReportCleared(quest);

  UserMainQuestLoader& chain = UserMainQuestLoader::Instance();
  chain.ClearMainQuest(quest.key);
  if (!chain.GetUserMainQuestState()) SetActive(false);
  // The dot goes out before the next quest is bound, because SetMainQuestData lights it again if
  // that quest can already be claimed.
  SetRedDot(RedDotCategory::main_quest, false);
  SetMainQuestData();
  // The HUD line holds its own pointers to the state and the quest, so it has to be bound again,
  // and it hides itself if no quest is left.
  QuestMgr::Instance()->mainQuestBtnPanel->SetMainQuest();
}

void MainQuestCanvas::OnClickedGuide() {
  PlayClick();
  QuestMgr::Instance()->mainQuestGuideMgr->Guide(*mainQuestData);
}
