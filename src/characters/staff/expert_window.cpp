/*
 * Fills the window about one expert and carries out its two purchases, hiring and levelling up.
 * `SetExpertInfo` stores the expert, opens the window and draws it; later calls to `UpdateCanvas`
 * redraw from the stored pointer. Hiring asks in a popup first, while a level is paid for at once.
 * Either way the payment comes first, then the change in `UserExpertLoader`, then the refresh. The
 * panels and buttons keep plain pointers to the `ExpertInfo`, which must outlive their use of it.
 */
#include "characters/staff/expert_window.h"

#include "characters/effect_detail_panel.h"
#include "characters/experts/expert_catalogue.h"
#include "characters/experts/expert_mgr.h"
#include "characters/staff/employ_mgr.h"
#include "characters/staff/expert_tab.h"
#include "core/hud/currency_bar.h"
#include "core/player/user_expert_loader.h"
#include "core/popups/popup_mgr.h"
#include "core/settings/game_setting.h"
#include "core/sound/sound_mgr.h"
#include "core/text/text_loader.h"
#include "engine/base/strings.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progression/quests/quest_mgr.h"
#include "world/wealth/currency_catalogue.h"

namespace {

// Both callers record the hire or the new level first, so that whatever is refreshed here reads
// the new state.
void RefreshAfterPaying() {
  ExpertMgr::Instance()->UpdateExpert();
  EmployMgr::Instance()->UpdateGame();
  StateMgr::Instance()->UpdateGame();
}

// Runs only once the popup's payment has succeeded. The expert is added to the player's own before
// being put on duty and spawned, and the refreshes come last so that they see all of it.
void Hire(ExpertInfo& info) {
  PlaySound(SoundEffectName::purchase);
  UserExpertLoader::Instance().AddExpert(info);
  UserExpertLoader::Instance().SetUp(info);
  ExpertMgr::Instance()->Spawn(info.expertData->key);
  RefreshAfterPaying();
  RefreshQuests();
}

}  // namespace

void ExpertEffectInfoPanel::UpdatePanel(ExpertInfo& info) {
  const UserExpertState& state = *info.userExpertState;
  infoText->SetText(info.GetExpertInfoText());
  // This test covers the player's progress alone. Gold is tested separately, in
  // `ExpertLvUpBtn::UpdateBtn`.
  ShowEffectDetails(expertDetailInfoPanels,
                    info.GetEffectDetail(state.lv, state.CheckAbleToLvUp()));
}

void ExpertPurchaseBtn::SetExpertInfo(ExpertInfo& info) {
  expertInfo = &info;
  const ExpertData& expert = *info.expertData;
  // A login gift cannot be bought, so it shows words in place of a number and its button is
  // switched off.
  const bool isGift = expert.currency == Currency::daily_reward;
  priceData = {expert.currency, expert.price};
  currencyImg->SetSprite(CurrencyLoader::Instance().GetIcon(expert.currency));
  priceText->SetText(isGift ? Localized("word_daily_reward")
                            : CurrencyLoader::ConvertPrice(expert.price));
  btn->SetInteractable(!isGift);
}

void ExpertPurchaseBtn::OnClickedBtn() {
  PlayClick();
  // Ownership is tested first, so that a further tap after hiring cannot charge for the same
  // expert again.
  if (expertInfo->userExpertState->own || !priceData.CheckAbleToPurchase(true)) return;
  // The callback below copies the pointer as the popup opens, so it hires this expert even if the
  // button is given another one meanwhile.
  const ExpertData& expert = *expertInfo->expertData;
  // The item is "goldhire_" for a price in crystals too.
  PopupMgr::Instance()->OpenPopup(PopupType::purchase, Localized("message_ask_employ"), expert.thum,
                                  priceData, portraitPlacing,
                                  PayOnSuccess(priceData, "hire", "goldhire_" + expert.key,
                                               [info = expertInfo] { Hire(*info); }));
}

void ExpertLvUpBtn::UpdateBtn(ExpertInfo& info) {
  expertInfo = &info;
  const int price = info.expertData->GetUpgradePrice(info.userExpertState->lv);
  priceData = {Currency::gold, price};
  valueText->SetText(CurrencyLoader::ConvertPrice(price));
  // Both conditions are needed: with enough skill points but too little gold the button is still
  // grey.
  SetAbleToLvUp(info.userExpertState->CheckAbleToLvUp() && priceData.CanPay());
}

void ExpertLvUpBtn::OnClickedBtn() {
  // `ableToLvUp` dates from the last `UpdateBtn`, so the price is checked afresh before anything
  // happens.
  if (!ableToLvUp || !priceData.CheckAbleToPurchase(true)) return;
  PlayClick();
  PlaySound(SoundEffectName::lv_up);
  // Paid before `LvUp`, so a failed payment leaves the level as it was.
  if (!priceData.Spend("manager", "goldlvup_" + expertInfo->expertData->key)) return;
  UserExpertLoader::Instance().LvUp(*expertInfo);
  RefreshAfterPaying();
}

void ExpertSkillfulStatePanel::UpdatePanel(ExpertInfo& info) {
  const UserExpertState& state = *info.userExpertState;
  const bool atMax = state.lv >= GameSetting::expert_max_lv;
  lvText->SetText(Format("{0} Lv.{1}", Localized("word_skillful"), state.lv));
  ableToLvUpObj->SetActive(state.CheckAbleToLvUp());
  lvUpBtn->SetActive(!atMax);
  // Returns before asking the catalogue for the points and the price of a next level, which does
  // not exist at the maximum.
  if (atMax) return ShowMax();
  ShowProgress(state.count, info.expertData->GetUpgradeSkillfulCount(state.lv));
  lvUpBtn->UpdateBtn(info);
}

void ExpertInfoCanvas::SetExpertInfo(ExpertInfo& info) {
  expertInfo = &info;
  // Must come before `UpdateCanvas`, which does nothing while the window is closed.
  ActiveCanvas(true);
  portrait->Show(*info.expertData);
  purchaseBtn->SetExpertInfo(info);
  UpdateCanvas();
}

void ExpertInfoCanvas::UpdateCanvas() {
  // A closed window is left out of date; the next `SetExpertInfo` redraws it.
  if (!IsActive()) return;
  const ExpertData& expert = *expertInfo->expertData;
  const bool unlocked = expert.unlockConditionData.CheckUnlockCondition();
  const bool own = expertInfo->userExpertState->own;

  nameText->SetText(Localized(expert.key + "_name"));
  portrait->SetDarkened(!unlocked);
  effectInfoPanel->UpdatePanel(*expertInfo);
  // Exactly one of three parts shows: the lock while the condition is unmet, then the hire button,
  // then the level panel once the expert is owned.
  purchaseBtn->SetActive(unlocked && !own);
  skillfulStatePanel->SetActive(unlocked && own);
  // Refilled even while hidden, so it also runs for an expert who is not hired yet.
  skillfulStatePanel->UpdatePanel(*expertInfo);
  lockedPanel->SetActive(!unlocked);
  if (!unlocked) lockedPanel->UpdatePanel(expert.unlockConditionData);
}
