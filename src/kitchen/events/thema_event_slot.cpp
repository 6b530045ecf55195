/*
 * Binds one slot of a seasonal event to the face that suits it and shows whether its prize is
 * claimed, claimable or out of reach. SetSlotData must come first: it stores the catalogue row and
 * the player's state as pointers, which UpdatePanel and the claim then follow without a null
 * check. A claim does not repaint the face itself; it calls ThemaEventMgr::UpdateMgr afterwards.
 */
#include "kitchen/events/thema_event_slot.h"

#include "core/player/user_thema_event_loader.h"
#include "core/popups/popup_mgr.h"
#include "core/sound/sound_mgr.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kitchen/events/thema_event_catalogue.h"
#include "kitchen/events/thema_event_mgr.h"
#include "kitchen/ingredients/ingredient_cost.h"

void ThemaEventPrizePanel::SetSlotData(const ThemaEventData&, const ThemaEventSlotData& slot) {
  themaEventSlotData = &slot;
  userThemaEventSlot = &UserThemaEventLoader::Instance().GetUserThemaEventSlot(slot.key);
  thumImg->SetSprite(slot.thum);
}

void ThemaEventPrizePanel::UpdatePanel() {
  completeObj->SetActive(userThemaEventSlot->rewarded);
  rewardBtn->SetActive(!userThemaEventSlot->rewarded);
  const bool claimable = themaEventSlotData->CheckAbleToGetReward();
  rewardBtn->SetSprite(claimable ? activeBtnSprite : inactiveBtnSprite);
  rewardStateText->color = claimable ? activeBtnTextColor : inactiveBtnTextColor;
}

void ThemaEventPrizePanel::OnclickedGetReward() {
  PlayClick();
  // The button stays visible while the prize is out of reach, only greyed, so a tap can still
  // arrive here.
  if (!themaEventSlotData->CheckAbleToGetReward()) return ShowToast("need_condition_to_reward");
  PlaySound(SoundEffectName::unlocked);
  UserThemaEventLoader::Instance().GetReward(*themaEventSlotData, *userThemaEventSlot);
  ThemaEventMgr::Instance()->UpdateMgr();
}

void ThemaEventProductPanel::SetSlotData(const ThemaEventData& event,
                                         const ThemaEventSlotData& slot) {
  ThemaEventPrizePanel::SetSlotData(event, slot);
  bgImg->color = event.productPanelColor;
  ingMainPanel->SetUnlockIngredientData(slot.unlockIngredients);
}

void ThemaEventProductPanel::UpdatePanel() {
  ThemaEventPrizePanel::UpdatePanel();
  // A claimed prize lists its price as paid: 20 instead of 3/20.
  ingMainPanel->UpdatePanel(userThemaEventSlot->rewarded);
}

void ThemaEventRewardPanel::SetSlotData(const ThemaEventData& event,
                                        const ThemaEventSlotData& slot) {
  ThemaEventPrizePanel::SetSlotData(event, slot);
  bgImg->color = event.rewardPanelColor;
  // Reads the slot that the base has just stored, so it must follow that call.
  SetThumImgSize();
}

void ThemaEventRewardPanel::SetThumImgSize() {
  const bool customer = themaEventSlotData->productType == EventProductType::customer;
  Node& picture = thumImg->GetNode();
  // Both cases are written out, since a row that showed a customer before may now hold another
  // prize.
  picture.SetLocalPosition(customer ? customerOffset : Vec2(0));
  picture.SetScale(customer ? customerScale : 1);
}

void ThemaEventSlotPanel::SetSlotData(const ThemaEventData& event, const ThemaEventSlotData& slot) {
  const bool free = slot.slotType == EventSlotType::reward;
  rewardPanel->SetActive(free);
  productPanel->SetActive(!free);
  // The cast gives both branches a common type; pointers to two sibling classes have none.
  face = free ? static_cast<ThemaEventPrizePanel*>(rewardPanel) : productPanel;
  face->SetSlotData(event, slot);
}

void ThemaEventSlotPanel::UpdateUI() {
  // A row that was never bound has no face.
  if (face) face->UpdatePanel();
}
