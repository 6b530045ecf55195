#pragma once

#include "engine/scene/component.h"
#include "progression/unlocks/unlock_panels.h"
#include "world/areas/area_type.h"

/// The base of the controls that belong to one area. `InitCanvas` and `StartGame` may run twice,
/// from the area and from a facility's manager.
class AreaCanvas : public Component {
 public:
  virtual void InitCanvas() {}
  virtual void StartGame() {}
  virtual void ActiveCanvas(bool active) { SetActive(active); }
  virtual void UpdateCanvas() {}
  virtual void StartSwitch(AreaType) {}
  virtual void FinishSwitch(AreaType) {}
};

/// The same for a canvas that stands in the world, and for one that belongs to a facility.
using AreaWorldCanvas = AreaCanvas;
using FacilityCanvas = AreaCanvas;

/// An area's canvas on which some buttons are locked until the player has come far enough.
class UnlockButtonCanvas : public AreaCanvas {
 public:
  void InitCanvas() override;
  void StartGame() override;
  void UpdateCanvas() override;

 private:
  UnlockButtons unlockButtonMainPanels;
};
