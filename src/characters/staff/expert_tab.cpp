/*
 * Draws the experts' page as a set of cards, each with its unlock condition, its price or its duty
 * button. `StartGame` binds the cards to the infos of `ExpertMgr`, and each update then reads the
 * present state through those pointers. The duty button changes both the user's state and the
 * scene, then has the staff screens redrawn.
 */
#include "characters/staff/expert_tab.h"

#include "characters/experts/expert_catalogue.h"
#include "characters/experts/expert_mgr.h"
#include "characters/staff/employ_mgr.h"
#include "core/player/user_expert_loader.h"
#include "core/sound/sound_mgr.h"
#include "core/text/text_loader.h"
#include "engine/base/strings.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progression/unlocks/unlock_condition_catalogue.h"
#include "world/wealth/currency_catalogue.h"

void ExpertPricePanel::UpdatePanel(const ExpertData& expert) {
  const bool isGift = expert.currency == Currency::daily_reward;
  currencyImg->SetSprite(CurrencyLoader::Instance().GetIcon(expert.currency)).SetActive(!isGift);
  eventObj->SetActive(isGift);
  if (isGift) {
    priceText->SetText(Localized("word_daily_reward"));
    // For an expert from the daily reward, `price` holds the number of a day and not a sum, so 7
    // reads "Day 7".
    subPanelText->SetText(Format("Day {0}", expert.price));
    bgPanelImg->SetSprite(eventBgSprite);
  } else {
    priceText->SetText(CurrencyLoader::ConvertPrice(expert.price));
    subPanelText->SetText(Localized("word_employ"));
    bgPanelImg->SetSprite(normalBgPanel);
  }
}

void ExpertLockedPanel::UpdatePanel(const UnlockConditionData& condition) {
  unlockImg->SetSprite(
      ThumOf(UnlockConditionLoader::Instance().GetUnlockConditionInfo(condition.conditionType)));
  unlockValueText->SetText(condition.GetUnlockConditionInfo());
}

void ExpertSetUpBtn::UpdateBtn(ExpertInfo& info) {
  // Kept for `OnClickedBtn`, which uses it unchecked, so this must run before the button can be
  // clicked.
  expertInfo = &info;
  ShowDuty(info.userExpertState->setUp);
}

void ExpertSetUpBtn::OnClickedBtn() {
  ExpertMgr& scene = *ExpertMgr::Instance();
  const std::string& key = expertInfo->expertData->key;
  // On release the figure leaves the scene before the state is cleared, and on set-up the state
  // comes before the spawn. Either way the scene changes while the state has the expert on duty.
  if (expertInfo->userExpertState->setUp) {
    scene.Release(key);
    UserExpertLoader::Instance().Release(key);
  } else {
    UserExpertLoader::Instance().SetUp(*expertInfo);
    scene.Spawn(key);
  }
  PlayClick();
  EmployMgr::Instance()->UpdateGame();
  scene.UpdateExpert();
}

void ExpertItemPanel::SetExpertInfo(ExpertInfo& info) {
  expertInfo = &info;
  portrait->Show(*info.expertData);
}

void ExpertItemPanel::UpdatePanel() {
  // The page updates its spare cards too, and those have no expert.
  if (!expertInfo) return;
  const ExpertData& expert = *expertInfo->expertData;
  const UserExpertState& state = *expertInfo->userExpertState;
  // This is tested before ownership, so exactly one of the three parts below shows: the condition
  // if locked, the price if unlocked but not owned, and the duty button if both.
  const bool unlocked = expert.unlockConditionData.CheckUnlockCondition();

  portrait->SetDarkened(!unlocked);
  nameText->SetText(Localized(expert.key + "_name"));
  lvText->SetText(Format("Lv.{0}", state.lv)).SetActive(unlocked);
  redDotObj->SetActive(unlocked && state.own && state.CheckAbleToLvUp());
  expertLockedPanel->SetActive(!unlocked);
  pricePanel->SetActive(unlocked && !state.own);
  setUpBtn->SetActive(unlocked && state.own);

  if (!unlocked) {
    expertLockedPanel->UpdatePanel(expert.unlockConditionData);
  } else if (state.own) {
    setUpBtn->UpdateBtn(*expertInfo);
  } else {
    pricePanel->UpdatePanel(expert);
  }
}

void ExpertItemPanel::OnClickedPanel() {
  PlayClick();
  // Needs no check for null, because `StartGame` hides the cards without an expert.
  EmployMgr::Instance()->OpenExpertInfo(*expertInfo);
}

void ExpertCategoryPanel::StartGame() {
  const auto& infos = ExpertMgr::Instance()->expertInfos;
  for (size_t i = 0; i < expertItemPanels.size(); ++i) {
    // With 8 cards and 6 experts, the last two cards are hidden. Experts beyond the number of
    // cards get none.
    expertItemPanels[i]->SetActive(i < infos.size());
    if (i < infos.size()) expertItemPanels[i]->SetExpertInfo(*infos[i]);
  }
}

void ExpertCategoryPanel::UpdatePanel() {
  for (ExpertItemPanel* entry : expertItemPanels) entry->UpdatePanel();
}

ExpertItemPanel* ExpertCategoryPanel::GetExpertItemPanel(const std::string& key) const {
  for (ExpertItemPanel* entry : expertItemPanels) {
    // Spare cards are passed over before their expert is read.
    if (entry->expertInfo && entry->expertInfo->expertData->key == key) return entry;
  }
  return nullptr;
}
