#pragma once

#include <vector>

#include "characters/char_direction.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "progression/unlocks/unlock_condition.h"
#include "world/areas/area_type.h"
#include "world/facilities/facility_type.h"

class Customer;
class Expert;
class WaitingStatePanel;

NAMED_ENUM(FacilityPlaceType, entrance, spawn, exit, look_around, invest_point, take_away,
           wait_line, enterance_to_garden);

/// A waypoint of a facility, which hands them out by kind.
class FacilityPlace : public Component {
 public:
  explicit FacilityPlace(FacilityPlaceType type) : facilityPlaceType(type) {}

  Vec2 Position() const;

  virtual void InitPlace() {}
  virtual void SetFacilityType(FacilityType fType) { facilityType = fType; }
  virtual void StartGame() {}
  virtual void StartSwitch(AreaType) {}
  virtual void FinishSwitch(AreaType) {}
  virtual void UpdatePlace() {}
  virtual void Leave(Customer&) {}

  FacilityType facilityType{};
  const FacilityPlaceType facilityPlaceType;
};

/// The door through which everyone comes and goes.
class FacilityEntrancePlace : public FacilityPlace {
 public:
  FacilityEntrancePlace() : FacilityPlace(FacilityPlaceType::entrance) {}
};

/// Where visitors appear, off the screen.
class FacilitySpawnPlace : public FacilityPlace {
 public:
  FacilitySpawnPlace() : FacilityPlace(FacilityPlaceType::spawn) {}
};

/// The head of the line of customers who wait for a seat.
class FacilityWaitLinePlace : public FacilityPlace {
 public:
  FacilityWaitLinePlace() : FacilityPlace(FacilityPlaceType::wait_line) {}

  /// From the first customer to the eleventh.
  Vec2 waitDirection{0, 0};
  WaitingStatePanel* waitingStatePanel = nullptr;

 private:
  void Awake() override;
};

/// The take-away counter. The queue in front of it belongs to the cashier.
class FacilityTakeAwayPlace : public FacilityPlace {
 public:
  FacilityTakeAwayPlace() : FacilityPlace(FacilityPlaceType::take_away) {}

  Expert* expert = nullptr;
};

/// A spot where a character stops for a moment to look around.
class LookAroundPoint : public Component {
 public:
  /// Somewhere within `radius`, drawn anew each time.
  Vec2 RandomPosition() const;
  int RandomWaitSec() const;

  float radius = 0;
  CharDirection charDirection{};
  int waitMinSec = 0;
  int waitMaxSec = 0;  ///< Not included.
  UnlockConditionData unlockConditionData;
};

/// Hands out those look-around points below it whose conditions held at the last refresh.
class FacilityLookAroundPlace : public FacilityPlace {
 public:
  FacilityLookAroundPlace() : FacilityPlace(FacilityPlaceType::look_around) {}

  /// Null when none is open.
  const LookAroundPoint* GetRandomLookAroundPoint() const;

  void InitPlace() override;
  void StartGame() override { UpdatePlace(); }
  void UpdatePlace() override;

 private:
  std::vector<LookAroundPoint*> lookAroundPoints;
  std::vector<LookAroundPoint*> curLookAroundPointList;
};

/// A spot on the floor where dropped money lands.
class WealthDropPosition : public Component {
 public:
  Vec2 Position() const;
};
