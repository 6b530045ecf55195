/*
 * Drives the offers of a slot's list, from showing them to buying a piece and putting it in place.
 * SetInteriorProductData binds a panel and its buttons to an offer and the player's saved state
 * for it; UpdatePanel then redraws from that binding, so binding has to come first. Panel and
 * buttons point at the same state object, so a change to own or setup shows at the next update.
 * Buying and setting up both end by refreshing the facilities and the detail screen.
 */
#include "shop/interiors/interior_offer_panel.h"

#include "core/player/user_interior_loader.h"
#include "core/popups/popup_mgr.h"
#include "core/sound/sound_mgr.h"
#include "core/text/text_loader.h"
#include "engine/base/strings.h"
#include "engine/graphics/animator.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progression/tutorial/tutorial_mgr.h"
#include "progression/unlocks/unlock_condition_catalogue.h"
#include "shop/interiors/interior_benefit_panel.h"
#include "shop/interiors/interior_catalogue.h"
#include "shop/interiors/interior_info_canvas.h"
#include "shop/interiors/interior_info_mgr.h"
#include "world/facilities/facility_mgr.h"
#include "world/wealth/currency_catalogue.h"
#include "world/wealth/wealth_mgr.h"

namespace {

InteriorInfoCanvas& DetailScreen() { return *InteriorInfoMgr::Instance()->interiorInfoCanvas; }

// A crystal price is shown as its raw value, while other currencies are formatted by their
// catalogue entry. A currency without an entry gives empty text.
std::string PriceText(const PriceData& price) {
  if (price.currency == Currency::crystal) return price.value;
  const CurrencyInfo* info = CurrencyLoader::Instance().GetCurrencyInfo(price.currency);
  return info ? info->GetValueText(price.value) : "";
}

// Runs as the success step of the payment. The piece is added to the player's furniture before it
// is set up, and the refreshes come last so that they draw the new state.
void Deliver(const InteriorProductData& offer, UserInteriorState& state) {
  PlaySound(SoundEffectName::purchase);
  UserInteriorLoader::Instance().AddUserInterior(state);
  UserInteriorLoader::Instance().SetUpInterior(state);

  // The benefit effect is started only by this popup's callback, so a tutorial skips both; the
  // steps below still run.
  if (!IsTutorialing()) {
    const ResultCallback pulse = [](CallbackResult) { DetailScreen().benefitPanel->PlayEffect(); };
    PopupMgr::Instance()->OpenPopup(PopupType::complete_purchase, offer.thum,
                                    Localized("word_cong_interior"), pulse);
  }
  FlyFollowFromCenter(offer.follow);
  FacilityMgr::Instance()->UpdateGame();
  DetailScreen().UpdateCanvas();
}

}  // namespace

// A slot without a chair entry has no second chair; the null test ends the expression before the
// unlock check.
bool HasSecondChair(InteriorPlaceType pType) {
  const ChairUnlockInfo* chair = InteriorLoader::Instance().GetChairUnlockInfo(pType);
  return chair && chair->CheckChairUnlock();
}

// Only the addresses of the offer and state are kept, so both must outlive the binding. The price
// is copied into priceData.
void InteriorListPurchaseBtn::SetInteriorProductData(const InteriorProductData& offer,
                                                     UserInteriorState& state) {
  interiorProductData = &offer;
  userInteriorState = &state;
  priceData = {offer.currency, offer.price};
}

void InteriorListPurchaseBtn::UpdataBtn() {
  if (!interiorProductData) return;
  // Exactly one of three parts shows: this button for an unowned offer whose condition is met, the
  // set-up button for an owned one, and the unlock panel for one that is neither owned nor
  // unlocked.
  SetActive(!userInteriorState->own &&
            interiorProductData->unlockConditionData.CheckUnlockCondition());
  currencyImg->SetSprite(CurrencyLoader::Instance().GetIcon(priceData.currency, priceData.value));
  valueText->SetText(PriceText(priceData));
}

void InteriorListPurchaseBtn::OnClickedBtn() {
  CommonBtn::OnClickedBtn();
  if (!interiorProductData) return;
  const InteriorProductData& offer = *interiorProductData;
  // Selecting comes before the price check, so a player who cannot pay still gets the offer's
  // details.
  InteriorInfoMgr::Instance()->SetInteriorProductData(offer);
  if (!priceData.CheckAbleToPurchase(true)) return;

  const std::string question =
      Format(Localized("message_ask_purchase_interior"), Localized(NameOf(offer.interiorType)));
  // By the time of the answer the button may show another offer, and the piece may be owned.
  UserInteriorState& state = *userInteriorState;
  // The captures refer to the offer and state objects, not to the button's fields, so rebinding
  // the button does not redirect the delivery. Both objects must outlive the popup.
  const ResultCallback pay = PayOnSuccess(priceData, "ingame", offer.interiorKey,
                                          [&offer, &state] { Deliver(offer, state); });
  // The payment callback is copied in because the local one is gone when the answer arrives. A
  // refusal is passed on too, and the payment callback judges it.
  const ResultCallback onAnswer = [pay, &state](CallbackResult answer) {
    if (!state.own) pay(answer);
  };
  PopupMgr::Instance()->OpenPopup(PopupType::purchase, question, offer.thum, priceData, onAnswer);
}

void InteriorListSetUpBtn::SetInteriorProductData(const InteriorProductData& offer,
                                                  UserInteriorState& state) {
  interiorProductData = &offer;
  userInteriorState = &state;
}

void InteriorListSetUpBtn::UpdataBtn() {
  if (!interiorProductData) return;
  SetActive(userInteriorState->own);
  const bool standing = userInteriorState->setup;
  checkObj->SetActive(standing);
  stateText->SetText(Localized(standing ? "word_setted" : "word_own"));
  bgImg->SetSprite(standing ? activeSetUpBgSprite : inactiveSetUpBgSprite);
}

void InteriorListSetUpBtn::OnClickedBtn() {
  if (!interiorProductData) return;
  const InteriorProductData& offer = *interiorProductData;
  InteriorInfoMgr::Instance()->SetInteriorProductData(offer);
  // A piece that already stands in its slot is only selected; nothing is saved or redrawn for it
  // here.
  if (userInteriorState->setup) return;

  UserInteriorLoader::Instance().SetUpInterior(offer.facilityType, offer.placeType,
                                               offer.interiorKey);
  FacilityMgr::Instance()->UpdateGame();
  DetailScreen().UpdateCanvas();
}

void InteriorListUnlockPanel::UpdatePanel(const InteriorProductData& offer, bool locked) {
  SetActive(locked);
  if (!locked) return;
  const UnlockConditionData& condition = offer.unlockConditionData;
  const UnlockConditionInfo* info =
      UnlockConditionLoader::Instance().GetUnlockConditionInfo(condition.conditionType);
  // A condition type without a catalogue entry hides the icon, but its text is still written
  // below.
  unlockImg->SetActive(info);
  if (info) unlockImg->SetSprite(info->thum);
  unlockInfoText->SetText(condition.GetUnlockConditionInfo());
}

// Keeps the rule that a non-null interiorProductData comes with a non-null userInteriorState,
// which is why the other methods test only the first. An offer without a saved state is therefore
// treated like no offer: both pointers are cleared and the panel hides.
void InteriorBasePanel::SetInteriorProductData(const InteriorProductData* offer) {
  userInteriorState = offer ? UserInteriorLoader::Instance().GetUserInteriorState(
                                  offer->facilityType, offer->placeType, offer->interiorKey)
                            : nullptr;
  interiorProductData = userInteriorState ? offer : nullptr;
  ActivePanel(interiorProductData);
  if (!interiorProductData) return;

  GetNode().SetName("Offer_" + offer->interiorKey);
  thumImg->SetSprite(offer->thum);
  nameText->SetText(offer->GetName());
  purchaseBtn->SetInteriorProductData(*offer, *userInteriorState);
  setUpBtn->SetInteriorProductData(*offer, *userInteriorState);
}

void InteriorBasePanel::UpdatePanel() {
  if (!interiorProductData) return;
  const InteriorProductData& offer = *interiorProductData;
  // The mark compares addresses, so the selected offer must be the very same object, not an equal
  // copy.
  usingMarkFrameObj->SetActive(DetailScreen().curProductData == &offer);
  // Ownership outranks the condition: an owned piece counts as available even if its condition is
  // not met now.
  unlocked = !userInteriorState->own && !offer.unlockConditionData.CheckUnlockCondition();
  thumImg->color = unlocked ? lockThumColor : Color::White();
  purchaseBtn->UpdataBtn();
  setUpBtn->UpdataBtn();
  unlockPanel->UpdatePanel(offer, unlocked);
}

void InteriorBasePanel::ClickedPanel() {
  PlayClick();
  if (!interiorProductData) return;
  // Relies on the flag from the last UpdatePanel. A locked offer explains its condition and leaves
  // the current selection alone.
  if (unlocked) {
    unlockPanel->anim->SetTrigger("active");
    PopupMgr::Instance()->OpenPopup(PopupType::locked, interiorProductData->unlockConditionData,
                                    ResultCallback());
  } else {
    InteriorInfoMgr::Instance()->SetInteriorProductData(*interiorProductData);
  }
}

void InteriorTablePanel::UpdatePanel() {
  InteriorBasePanel::UpdatePanel();
  // The base method's early return leaves only the base method, so the missing offer has to be
  // tested again here.
  if (!interiorProductData) return;
  takePlaceCountPanelText->SetText(HasSecondChair(interiorProductData->placeType) ? "2" : "1");
}
