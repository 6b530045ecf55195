#pragma once

#include <map>

#include "engine/base/callback.h"
#include "engine/scene/scene_singleton.h"
#include "world/areas/area_type.h"

class Area;

/// The scene's sequencer. It starts every manager in one fixed order, takes the view from one area
/// to another, and tells the managers as each switch begins and ends.
class AreaMgr : public SceneSingleton<AreaMgr> {
 public:
  /// Null when the scene has no such area.
  Area* GetArea(AreaType aType) const;
  /// Calls back on arrival, or at once when the view is there already. Switches are not queued:
  /// a newer one takes over, and the older one only calls back.
  void SwitchArea(AreaType aType, Action eCallback = {});
  /// Redraws the current area and the HUD. Nothing is redrawn per frame, so call it after a change.
  void UpdateGame();

  /// During a switch these already name the target.
  AreaType curAreaType = AreaType::bakery;
  Area* curArea = nullptr;

 private:
  void Awake() override;
  void Start() override { StartGame(); }
  void StartGame();
  void StartSwitch(AreaType aType);
  void FinishSwitch(AreaType aType);

  std::map<AreaType, Area*> areaDic;
};

/// Short for the scene's `AreaMgr::UpdateGame`. Does nothing in a scene without one.
void RefreshArea();
