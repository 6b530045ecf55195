/*
 * Matches the saved state to one of the slot's prebuilt designs and swaps it in. SetUpInterior and
 * UpdatePlace both start from FindSavedInterior, and both leave the slot alone when it finds
 * nothing. Replace makes the change and keeps curInterior in step with what is shown.
 */
#include "world/furniture/interior_place.h"

#include "core/player/user_interior_loader.h"
#include "engine/scene/node.h"
#include "shop/interiors/interior_catalogue.h"
#include "world/furniture/interior.h"

void InteriorPlace::InitPlace() {
  for (BaseInterior* interior : interiors) interior->InitInterior();
}

void InteriorPlace::SetFacilityType(FacilityType fType) {
  facilityType = fType;
  for (BaseInterior* interior : interiors) interior->SetFacilityType(fType);
}

BaseInterior* InteriorPlace::GetInterior(const std::string& key) const {
  for (BaseInterior* interior : interiors) {
    if (interior->interiorData->key == key) return interior;
  }
  return nullptr;
}

// Needs facilityType and interiorPlaceType to be set. Null means either that nothing is saved for
// the slot or that no design here has the saved key.
BaseInterior* InteriorPlace::FindSavedInterior() const {
  const UserInteriorState* userInteriorState =
      UserInteriorLoader::Instance().GetSetUpInteriorState(facilityType, interiorPlaceType);
  return userInteriorState ? GetInterior(userInteriorState->key) : nullptr;
}

void InteriorPlace::SetUpInterior(const std::string&) {
  if (BaseInterior* saved = FindSavedInterior()) Replace(*saved);
}

void InteriorPlace::UpdatePlace() {
  BaseInterior* saved = FindSavedInterior();
  if (!saved) return;
  if (saved == curInterior) {
    saved->UpdateInterior();
  } else {
    Replace(*saved);
  }
}

void InteriorPlace::Replace(BaseInterior& interior) {
  // Releasing comes first because SetUpInterior may pass the piece that already stands here. In
  // the reverse order that piece would end up hidden.
  if (curInterior) curInterior->ReleaseInterior();
  curInterior = &interior;
  interior.SetUpInterior();
  interior.UpdateInterior();
}

void InteriorPlace::ShowPurchasedEffect(const std::string& key) {
  // A key other than the standing design's is ignored, so a hidden piece never bounces.
  if (curInterior && curInterior->interiorData->key == key) curInterior->ShowPurchasedEffect();
}

void G_AwPlace::SetUpInterior(const std::string& key) {
  InteriorPlace::SetUpInterior(key);
  // Checked after the base call, which may just have filled the slot.
  baseTable->SetActive(!curInterior);
}

void G_AwPlace::UpdatePlace() {
  InteriorPlace::UpdatePlace();
  baseTable->SetActive(!curInterior);
}
