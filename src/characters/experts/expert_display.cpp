/*
 * Shows or hides a figure according to whether the player's facility is active, checking on enable
 * and again when its own area finishes switching.
 */
#include "characters/experts/expert_display.h"

#include "characters/figure.h"
#include "core/player/user_facility_loader.h"

namespace {

constexpr float kFrameSec = 0.5f;

}  // namespace

void ExpertDisplay::FinishSwitch(AreaType aType) {
  if (aType == areaType) CheckDisplay();
}

void ExpertDisplay::CheckDisplay() {
  const bool owned = UserFacilityLoader::Instance().CheckActiveFacility(facilityType);
  SetActive(owned);
  if (owned) figure->PlayFrames(sprites, kFrameSec);
}
