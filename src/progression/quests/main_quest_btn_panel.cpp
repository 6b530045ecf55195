/*
 * Keeps the HUD line of the current main quest in step with the player's progress. SetMainQuest
 * binds the saved state and its table row, and UpdatePanel redraws from both after a bind, on four
 * events and from a polling routine. Each redraw leaves one of three things visible: the progress
 * bar, the go-to button or the claim button. Clicks are passed on to the quest window or to the
 * guides.
 */
#include "progression/quests/main_quest_btn_panel.h"

#include "core/events/listener_mgr.h"
#include "core/events/red_dot_mgr.h"
#include "core/player/user.h"
#include "core/sound/sound_mgr.h"
#include "engine/graphics/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progression/progress_fraction.h"
#include "progression/quests/main_quest_catalogue.h"
#include "progression/quests/main_quest_guides.h"
#include "progression/quests/quest_mgr.h"
#include "world/wealth/currency_catalogue.h"

namespace {

constexpr float kWatchSec = 0.25f;

}  // namespace

void MainQuestBtnPanel::InitPanel() {
  using enum ListenerType;
  // WatchProgress compares only the count, so a gain of gold, which a purchase quest shows against
  // its price, has to arrive as an event.
  for (const ListenerType event : {get_gold, invited, take_order, watched_ad}) {
    ListenerMgr::Instance()->AddListener(event, *this, [this] { UpdatePanel(); });
  }
}

// Follow, furniture and stock change in many places that raise no event.
Routine MainQuestBtnPanel::WatchProgress() {
  while (true) {
    co_await Seconds(kWatchSec);
    // IsBound comes first because the state is null once the chain is finished.
    if (IsBound() && userMainQuestState->GetCount(mainQuestData) != shownCount_) UpdatePanel();
  }
}

void MainQuestBtnPanel::SetMainQuest() {
  userMainQuestState = UserMainQuestLoader::Instance().GetUserMainQuestState();
  SetActive(userMainQuestState != nullptr);
  if (!userMainQuestState) return;
  mainQuestData = MainQuestLoader::Instance().GetMainQuestData(userMainQuestState->key);
  UpdatePanel();
}

bool MainQuestBtnPanel::IsBound() const { return userMainQuestState && !userMainQuestState->clear; }

void MainQuestBtnPanel::UpdatePanel() {
  if (!IsBound()) return;
  const MainQuestValueState state =
      MainQuestLoader::Instance().GetMainQuestValueState(*mainQuestData, *userMainQuestState);
  mainQuestInfoText->SetText(state.shortcutInfoText);

  const int target = mainQuestData->GetTargetCount();
  shownCount_ = userMainQuestState->GetCount(mainQuestData);
  processText->SetText(fmt::format("{}/{}", shownCount_, target));
  progressBarImg->SetFillAmount(Fraction(shownCount_, target));

  // ShowMissingGold stands last because it overwrites the bar and text set above, which must
  // happen only for an unfinished purchase. With a price of 500, 300 gold keeps the bar visible,
  // and 500 gold brings up the go-to button instead.
  const bool leadsToPurchase = !state.isClear && state.needToGatherGold && !ShowMissingGold();
  goToBtnObj->SetActive(leadsToPurchase);
  processPanelObj->SetActive(!state.isClear && !leadsToPurchase);
  clearBtnObj->SetActive(state.isClear);
  clearEffectObj->SetActive(state.isClear);
  iconImg->SetSprite(state.isClear ? clearIcon : normalIcon);
  iconAnim->SetTrigger(state.isClear ? "active" : "idle");
  SetRedDot(RedDotCategory::main_quest, state.isClear);
}

bool MainQuestBtnPanel::ShowMissingGold() {
  const int gold = User::Instance().userData.gold;
  const int price = mainQuestData->GetClearTargetPrice();
  if (gold >= price) return false;
  processText->SetText(fmt::format("<size=35><sprite=1></size> {}/{}",
                                   CurrencyLoader::ConvertPrice(gold),
                                   CurrencyLoader::ConvertPrice(price)));
  progressBarImg->SetFillAmount(Fraction(gold, price));
  return true;
}

void MainQuestBtnPanel::OnClickedGoTo() {
  PlayClick();
  QuestMgr::Instance()->mainQuestGuideMgr->Guide(*mainQuestData);
}

void MainQuestBtnPanel::OnClickedOpenMainQuest() {
  PlayClick();
  QuestMgr::Instance()->OpenMainQuest();
}
