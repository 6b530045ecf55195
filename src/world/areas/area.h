#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "world/areas/area_type.h"

class AreaCanvas;
class SeasonObject;

/// How the view reaches an area: the camera travels, the area slides in, or the camera jumps.
enum class AreaMoveType { moveToArea, moveToCamera, immediately };

/// The base of an area's own manager, which lies somewhere under the area's root.
class AreaSubMgr : public Component {
 public:
  virtual void InitMgr() {}
  virtual void SetAreaType(AreaType aType) { areaType = aType; }
  virtual void StartGame() {}
  virtual void UpdateMgr() {}
  virtual void Invite() {}
  virtual void StartSwitch(AreaType) {}
  virtual void FinishSwitch(AreaType) {}

  AreaType areaType{};
};

/// The root of one place that the camera can show. It passes the sequencer's calls on to its
/// manager, its screen canvas and its seasonal decorations.
class Area : public Component {
 public:
  Area(AreaType type, AreaMoveType moveType) : areaType(type), areaMoveType(moveType) {}

  void InitArea();
  void StartGame();
  void UpdateArea();
  void ActiveArea(bool active) { SetActive(active); }
  // The canvas does not hear these: a manager passes them on where its canvas needs them.
  void StartSwitch(AreaType aType);
  void FinishSwitch(AreaType aType);

  const AreaType areaType;
  AreaMoveType areaMoveType;
  AreaSubMgr* areaSubMgr = nullptr;
  AreaCanvas* areaCanvas = nullptr;
  /// Where an area that slid in returns to.
  Vec2 initAreaPosition{0, 0};
  /// Hides the whole area while another one is shown.
  bool inactiveNonTarget = false;

 private:
  std::vector<SeasonObject*> seasonObjects;
};
