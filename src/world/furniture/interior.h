#pragma once

#include "engine/scene/component.h"
#include "world/facilities/facility_type.h"

class Animator;
struct InteriorData;

/// One design of furniture in one slot. It stands there from the start, hidden until it is set up.
class BaseInterior : public Component {
 public:
  virtual void InitInterior() { ActiveInterior(false); }
  virtual void ActiveInterior(bool active) { SetActive(active); }
  virtual void SetFacilityType(FacilityType) {}
  virtual void UpdateInterior() {}
  virtual void ReleaseInterior() { ActiveInterior(false); }
  virtual void SetUpInterior() { ActiveInterior(true); }
  /// Bounces three times, unless it is a wall or a floor.
  virtual void ShowPurchasedEffect();

  const InteriorData* interiorData = nullptr;
};

// The kinds that are only looked at.
class MenuInterior : public BaseInterior {};
class TopCornerInterior : public BaseInterior {};
class FrontDoorInterior : public BaseInterior {};
class NextDoorInterior : public BaseInterior {};
class WallHangInterior : public BaseInterior {};
class WallInterior : public BaseInterior {};
class FloorInterior : public BaseInterior {};
class G_AwInterior : public BaseInterior {};

/// A tip case, which jiggles as tips drop in.
class TipCaseInterior : public BaseInterior {
 public:
  void SetUpInterior() override;
  void PlayEffect();

  Animator* anim = nullptr;
};

/// The garden's tip case.
class G_TipcaseInterior : public TipCaseInterior {};
