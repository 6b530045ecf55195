#pragma once

#include <vector>

#include "engine/scene/routine.h"
#include "engine/scene/scene_singleton.h"
#include "world/areas/area.h"

class Camera;
class Customer;

enum class ResolutionType { normal, pad };

/// The left and right edges of what must be visible on one class of screen.
struct ResolutionWidth {
  ResolutionType resolutionType{};
  Node* lRectTr = nullptr;
  Node* rRectTr = nullptr;
};

/// Moves the scene's camera: fits the field to the screen's width at the start, plays the motion
/// of each area switch, and zooms in for photos.
class CameraMgr : public SceneSingleton<CameraMgr> {
 public:
  /// Only the motion; `AreaMgr::SwitchArea` is the way to change areas.
  void SwitchArea(AreaType aType, Action eCallback);
  void Zoom(const Customer& cus);
  void ResetZoom();
  bool IsMoving() const;

  const ResolutionWidth* GetResolutionWidth(ResolutionType type) const;
  /// The part of the world that the screen shows.
  Rect GetWorldRect() const;
  /// The height of the world that the screen shows once the field is fitted, before any zoom.
  float GetRestHeight() const;

  Camera* main = nullptr;
  std::vector<ResolutionWidth> resolutionWidths;

 private:
  void Start() override;
  Routine FindSize();
  Routine ProcessSwitchArea(AreaType aType, Action eCallback);
  /// Makes the area the place that a zoom returns to, and gives its position.
  Vec2 RestOn(const Area& area);
  void TweenView(Vec2 position, float orthographicSize, float seconds);

  Rect fieldRect;
  float initOrthSize = 0;
  Vec2 initPos{0, 0};
  // Each switch is paired with the next: a jump is followed by a jump, and a slide is undone.
  AreaMoveType preMoveType = AreaMoveType::moveToArea;
  Area* preArea = nullptr;
};
