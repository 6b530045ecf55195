#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

class Image;
struct IngredientData;

/// A pooled picture of an ingredient that flies over the screen to where it is counted. It either
/// pops in and waits for `StartMove`, or scatters first. Hidden, it is free.
class IngredientTakeUIEffect : public Component {
 public:
  void ActiveEffect(bool active) { SetActive(active); }
  void SetIngredientData(const IngredientData& ingredient);
  /// In screen points. With `scatter`, the flight begins with a burst away from the start.
  void SetTargetPos(Vec2 start, Vec2 end, bool scatter);
  /// Pops in, and then stays where it is.
  void ShowEffect(Action callback);
  /// Flies, calls back on arrival and hides.
  void StartMove(Action callback);

  void SetBezierMovePosition(Vec2 start, Vec2 end, Vec2 control1, Vec2 control2);
  /// A point of the cubic curve from `p0` to `p3`.
  static Vec2 BezierPos(float t, Vec2 p0, Vec2 p3, Vec2 p1, Vec2 p2);

  Image* ingredientImg = nullptr;
  std::vector<Vec2> beziermovePosList;

 private:
  /// Bends the path at random, by up to these many pixels at its start and at its end.
  void DrawPath(float startBend, float endBend);
  Routine ProcessMove(Action callback);
  Routine ProcessEffect(Action callback);

  Vec2 endPos{0, 0};
  bool effect = false;
};

/// The template of those icons, for an overlay canvas.
IngredientTakeUIEffect& BuildIngredientFlightIcon(Node& parent);
