/*
 * Runs the management screen, where a tab picks a facility and its page shows the furniture slots.
 * `SetCategory` stores the choice in `curFacilityType`, and the pages and tabs then compare their
 * own facility with it to show or mark themselves. `InitCanvas` must run first, since it gives
 * them the canvas they read this from. The bakery and garden pages refresh their slots only while
 * shown, and the garden also has to be unlocked and owned.
 */
#include "shop/interiors/interior_canvas.h"

#include "core/events/listener_mgr.h"
#include "core/player/user_facility_loader.h"
#include "core/player/user_interior_loader.h"
#include "core/sound/sound_mgr.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "progression/unlocks/unlock_panels.h"
#include "shop/interiors/interior_catalogue.h"
#include "shop/interiors/interior_info_mgr.h"
#include "shop/prices/price_btn.h"
#include "world/benefits/benefit_mgr.h"
#include "world/facilities/facility_catalogue.h"
#include "world/facilities/facility_mgr.h"

void InteriorPlacePanel::StartGame() {
  const InteriorPlaceData& place = *interiorPlaceData;
  SetActive(
      !InteriorLoader::Instance().GetInteriorList(place.facilityType, place.interiorType).empty());
}

void InteriorPlacePanel::UpdatePanel() {
  const InteriorPlaceData& place = *interiorPlaceData;
  // Two lookups lead to the picture: the saved state gives the key of what is set up here, and the
  // catalogue gives the furniture for that key. If either finds nothing, the slot shows as empty.
  const UserInteriorState* state =
      UserInteriorLoader::Instance().GetSetUpInteriorState(place.facilityType, place.placeType);
  const InteriorData* standing =
      state ? InteriorLoader::Instance().GetInteriorData(place.facilityType, state->key) : nullptr;
  emptyObj->SetActive(!standing);
  thumImg->SetActive(standing);
  if (standing) thumImg->SetSprite(standing->thum);
}

void InteriorPlacePanel::OnClickedPanel() {
  PlayClick();
  InteriorInfoMgr::Instance()->OpenInteriorInfo(*interiorPlaceData);
}

void InteriorCategoryMainPanel::InitPanel(InteriorCanvas& canvas) {
  interiorCanvas = &canvas;
  ActivePanel(false);
}

void InteriorCategoryMainPanel::StartGame() {
  for (InteriorPlacePanel* panel : interiorPlacePanels) panel->StartGame();
}

void InteriorCategoryMainPanel::UpdatePanel() {
  ActivePanel(interiorCanvas->curFacilityType == facilityType);
}

// The base `UpdatePanel` only shows or hides the page. Subclasses call this once they know that
// the slots are to be seen.
void InteriorCategoryMainPanel::UpdatePlacePanels() {
  for (InteriorPlacePanel* panel : interiorPlacePanels) panel->UpdatePanel();
}

void BakeryCategoryMainPanel::UpdatePanel() {
  InteriorCategoryMainPanel::UpdatePanel();
  // `IsActive` reflects the choice that the base call has just made, so the order matters.
  if (IsActive()) UpdatePlacePanels();
}

void GardenCategoryMainPanel::UpdatePanel() {
  InteriorCategoryMainPanel::UpdatePanel();
  const FacilityInfo* garden = FacilityLoader::Instance().GetFacilityInfo(facilityType);
  if (!IsActive() || !garden) return;

  const bool unlocked = garden->unlockData.CheckUnlockCondition();
  // Ownership counts only once the condition is met, so a locked garden shows its condition
  // whatever the saved data says.
  const bool owned = unlocked && UserFacilityLoader::Instance().CheckActiveFacility(facilityType);
  unlockDisplayPanel->SetActive(!unlocked);
  priceBtn->ActivePanel(unlocked && !owned);
  // Visible in two of the three states: beside the condition while locked, and beside the price
  // while for sale. Once the garden is owned, the slots take its place.
  forSaleObj->SetActive(!owned);
  contentsParentObj->SetActive(owned);
  if (!unlocked) {
    unlockDisplayPanel->SetUnlockData(garden->unlockData);
  } else if (!owned) {
    priceBtn->SetPriceData({garden->currency, garden->value}, [this] { Purchase(); });
  } else {
    UpdatePlacePanels();
  }
}

void GardenCategoryMainPanel::Purchase() {
  UserFacilityLoader& facilities = UserFacilityLoader::Instance();
  const PriceData price = priceBtn->priceData;
  // Ownership is checked again so that a repeated call cannot charge for the garden twice.
  if (facilities.CheckActiveFacility(facilityType) || !price.CheckAbleToPurchase(true)) return;
  price.Spend("facility", "garden");
  facilities.AddFacility(facilityType, true);
  // Has to follow `AddFacility`, so that the benefits are worked out with the garden included.
  RefreshBenefits();
  // The page itself is not refreshed here. The next `OpenCanvas` does that through `SetCategory`
  // and then finds the garden owned.
  interiorCanvas->ActiveCanvas(false);
}

void InteriorCategoryBtn::OnClickedBtn() {
  PlayClick();
  interiorCanvas->SetCategory(facilityType);
}

void InteriorCategoryBtn::UpdateBtn() {
  selectedObj->SetActive(interiorCanvas->curFacilityType == facilityType);
}

void InteriorCanvas::InitCanvas() {
  // A tab reads the canvas both when tapped and when it updates, so the pointer must be set before
  // either.
  for (InteriorCategoryBtn* tab : categoryBtns) tab->interiorCanvas = this;
  for (InteriorCategoryMainPanel* page : categoryMainPanels) page->InitPanel(*this);
  ActiveCanvas(false);
}

void InteriorCanvas::StartGame() {
  for (InteriorCategoryMainPanel* page : categoryMainPanels) page->StartGame();
}

void InteriorCanvas::OpenCanvas() {
  ActiveCanvas(true);
  // Opens on the facility that is current in the world. If no page has that type, they all hide.
  SetCategory(FacilityMgr::Instance()->curFacilityType);
}

void InteriorCanvas::SetCategory(FacilityType fType) {
  // Stored before the updates, because the pages and tabs compare themselves with it.
  curFacilityType = fType;
  UpdateCanvas();
  for (InteriorCategoryBtn* tab : categoryBtns) tab->UpdateBtn();
}

void InteriorCanvas::UpdateCanvas() {
  for (InteriorCategoryMainPanel* page : categoryMainPanels) page->UpdatePanel();
}

void InteriorCanvas::OnClickedClose() {
  ActiveCanvas(false);
  PlayClick();
  // Raised after the screen is hidden, so the effect is not played behind it. The garden's
  // `Purchase` hides the screen without raising this event.
  RaiseEvent(ListenerType::purchase_interior_effect);
}

InteriorCategoryMainPanel* InteriorCanvas::GetInteriorCategoryMainPanel(FacilityType fType) const {
  const auto page =
      std::ranges::find(categoryMainPanels, fType, &InteriorCategoryMainPanel::facilityType);
  return page == categoryMainPanels.end() ? nullptr : *page;
}
