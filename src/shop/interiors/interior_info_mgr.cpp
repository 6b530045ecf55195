/*
 * Picks the offer that a furniture screen shows and passes it to the canvases. Opening a slot and
 * choosing another offer both end in SetInteriorProductData, which fills the slot canvas before
 * refreshing it.
 */
#include "shop/interiors/interior_info_mgr.h"

#include "core/player/user_interior_loader.h"
#include "engine/base/log.h"
#include "shop/interiors/interior_catalogue.h"
#include "shop/interiors/interior_info_canvas.h"
#include "world/facilities/facility_catalogue.h"

namespace {

const InteriorProductData* StandingOrFirstOffer(const InteriorPlaceData& place) {
  const InteriorLoader& catalogue = InteriorLoader::Instance();
  const UserInteriorState* state =
      UserInteriorLoader::Instance().GetSetUpInteriorState(place.facilityType, place.placeType);
  const InteriorProductData* standing =
      state ? catalogue.GetInteriorProductData(place.facilityType, place.placeType, state->key)
            : nullptr;
  // An empty slot, or a standing piece that has no offer at this slot, falls back to the offer
  // with sortingOrder 0; without one the result is null.
  return standing ? standing : catalogue.GetInteriorProductData(place, 0);
}

}  // namespace

void InteriorInfoMgr::Awake() {
  interiorInfoCanvas->InitCanvas();
  interiorSimpleInfoCanavs->ActiveCanvas(false);
}

void InteriorInfoMgr::OpenInteriorInfo(const InteriorPlaceData& place,
                                       const InteriorProductData* offer) {
  if (!offer) offer = StandingOrFirstOffer(place);
  if (!offer) return Log::Error("The slot {} has no offer", place.placeType);
  // Activation comes first because UpdateCanvas does nothing while the canvas is hidden.
  interiorInfoCanvas->ActiveCanvas(true);
  // The lists scroll back to the top on opening only, so choosing another offer leaves them where
  // they are.
  interiorInfoCanvas->OpenInteriorInfo();
  SetInteriorProductData(*offer);
}

void InteriorInfoMgr::SetInteriorProductData(const InteriorProductData& offer) {
  interiorInfoCanvas->SetInteriorProductData(offer);
  UpdateGame();
}

void InteriorInfoMgr::UpdateGame() { interiorInfoCanvas->UpdateCanvas(); }

void InteriorInfoMgr::OpenInteriorSimple(const InteriorProductData& offer) {
  interiorSimpleInfoCanavs->OpenInteriorSimple(offer);
}
