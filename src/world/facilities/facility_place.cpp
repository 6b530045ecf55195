/*
 * Supplies positions, random waits and look-around spots from scene nodes. InitPlace collects the
 * points once, and UpdatePlace filters them by their conditions. GetRandomLookAroundPoint draws
 * from the filtered list, so a newly met condition counts only after the next UpdatePlace.
 */
#include "world/facilities/facility_place.h"

#include "engine/base/random.h"
#include "engine/scene/node.h"
#include "world/facilities/waiting_state_panel.h"

Vec2 FacilityPlace::Position() const { return GetNode().Position(); }

void FacilityWaitLinePlace::Awake() {
  if (waitingStatePanel) waitingStatePanel->InitPanel();
}

Vec2 LookAroundPoint::RandomPosition() const {
  return GetNode().Position() + Random::InsideUnitCircle() * radius;
}

int LookAroundPoint::RandomWaitSec() const { return Random::Range(waitMinSec, waitMaxSec); }

void FacilityLookAroundPlace::InitPlace() {
  lookAroundPoints = GetNode().FindAllInChildren<LookAroundPoint>();
}

void FacilityLookAroundPlace::UpdatePlace() {
  // Without this, points still open since the last refresh would be listed twice.
  curLookAroundPointList.clear();
  for (LookAroundPoint* point : lookAroundPoints) {
    if (point->unlockConditionData.CheckUnlockCondition()) curLookAroundPointList.push_back(point);
  }
}

const LookAroundPoint* FacilityLookAroundPlace::GetRandomLookAroundPoint() const {
  // Pick yields a pointer to a list element, which is itself a pointer, or null for an empty list.
  const auto* point = Random::Pick(curLookAroundPointList);
  return point ? *point : nullptr;
}

Vec2 WealthDropPosition::Position() const { return GetNode().Position(); }
