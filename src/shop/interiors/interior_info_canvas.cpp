/*
 * Fills and refreshes the two furniture screens and the arrows that step between slots. On the
 * slot screen, SetInteriorProductData fills in the chosen offer and UpdateCanvas then refreshes
 * lists, benefits and arrows, so the offer has to be set first. An arrow goes through
 * InteriorInfoMgr, which comes back to this canvas with an offer of the new slot.
 */
#include "shop/interiors/interior_info_canvas.h"

#include "core/sound/sound_mgr.h"
#include "core/text/text_loader.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shop/interiors/interior_benefit_panel.h"
#include "shop/interiors/interior_canvas.h"
#include "shop/interiors/interior_catalogue.h"
#include "shop/interiors/interior_info_mgr.h"
#include "shop/interiors/interior_lists.h"
#include "shop/interiors/interior_mgr.h"
#include "world/facilities/facility.h"
#include "world/facilities/facility_catalogue.h"
#include "world/facilities/facility_mgr.h"

void InteriorPlaceSelectPanel::SetInteriorProductData(const InteriorProductData& offer) {
  interiorPlaceData =
      FacilityLoader::Instance().GetInteriorPlaceData(offer.facilityType, offer.placeType);
  placeNameText->SetText(Localized(NameOf(offer.placeType)));
}

void InteriorPlaceSelectPanel::UpdatePanel() {
  preBtn->SetActive(Neighbour(-1));
  nextBtn->SetActive(Neighbour(+1));
}

const InteriorPlaceData* InteriorPlaceSelectPanel::Neighbour(int step) const {
  if (!interiorPlaceData) return nullptr;
  // Slots are neighbours by their order within one facility: from order 3, step -1 asks for order
  // 2.
  return FacilityLoader::Instance().GetInteriorPlaceData(interiorPlaceData->facilityType,
                                                         interiorPlaceData->order + step);
}

void InteriorPlaceSelectPanel::Turn(int step) {
  PlayClick();
  // No offer is passed on, so the manager picks the one standing in the new slot, or else its
  // first.
  if (const InteriorPlaceData* place = Neighbour(step)) {
    InteriorInfoMgr::Instance()->OpenInteriorInfo(*place);
  }
}

void InteriorInfoCanvas::InitCanvas() {
  for (InteriorBaseListPanel* list : interiorBaseListPanels) list->InitPanel();
  ActiveCanvas(false);
}

void InteriorInfoCanvas::OpenInteriorInfo() {
  for (InteriorBaseListPanel* list : interiorBaseListPanels) list->OpenInteriorInfo();
}

void InteriorInfoCanvas::SetInteriorProductData(const InteriorProductData& offer) {
  // Only the address is kept, so the offer must outlive its time on this screen, as catalogue
  // entries do.
  curProductData = &offer;
  placeSelectPanel->SetInteriorProductData(offer);
  for (InteriorBaseListPanel* list : interiorBaseListPanels) list->SetInteriorProductData(offer);
  benefitPanel->SetInteriorProductData(offer);
  interiorImg->SetSprite(offer.thum);
  nameText->SetText(offer.GetName());
}

void InteriorInfoCanvas::UpdateCanvas() {
  // A refresh may be asked for while the screen is closed or before a first offer is set.
  if (!IsActive() || !curProductData) return;
  for (InteriorBaseListPanel* list : interiorBaseListPanels) list->UpdatePanel();
  benefitPanel->UpdatePanel();
  placeSelectPanel->UpdatePanel();
}

void InteriorInfoCanvas::OnClickedClose() {
  // InteriorMgr has to exist even when its own screen is closed, since it is used either way.
  InteriorMgr& management = *InteriorMgr::Instance();
  // Behind the management screen the bounce would go unseen, so it waits for that to close.
  if (!management.interiorCanvas->IsActive()) {
    FacilityMgr::Instance()->curFacility()->ShowPurchasedEffect();
  }
  PlayClick();
  management.UpdateGame();
  ActiveCanvas(false);
}

void InteriorSimpleInfoCanavs::OpenInteriorSimple(const InteriorProductData& offer) {
  ActiveCanvas(true);
  SetInteriorProductData(offer);
  UpdateCanvas();
}

void InteriorSimpleInfoCanavs::SetInteriorProductData(const InteriorProductData& offer) {
  interiorTypeText->SetText(Localized(NameOf(offer.interiorType)));
  nameText->SetText(offer.GetName());
  thumImg->SetSprite(offer.thum);
  benefitPanel->SetInteriorProductData(offer);
}

void InteriorSimpleInfoCanavs::UpdateCanvas() { benefitPanel->UpdatePanel(); }

// Closes without the bounce and the game update that closing the slot screen brings.
void InteriorSimpleInfoCanavs::OnClickedClose() {
  PlayClick();
  ActiveCanvas(false);
}
