#pragma once

#include "engine/base/math.h"

class Node;
class RectTransform;

/// Turning a node about the vertical axis, and presets for a rectangle's anchors and pivot.
namespace Quillbark::Util::TransformExtensions {

enum class AnchorType {
  LeftTop,
  LeftMiddle,
  LeftBottom,
  CenterTop,
  CenterMiddle,
  CenterBottom,
  RightTop,
  RightMiddle,
  RightBottom,
  LeftStretch,
  CenterStretch,
  RightStretch,
  TopStretch,
  MiddleStretch,
  BottomStretch,
  FullStretch
};

enum class PivotType {
  LeftTop,
  LeftMiddle,
  LeftBottom,
  CenterTop,
  CenterMiddle,
  CenterBottom,
  RightTop,
  RightMiddle,
  RightBottom
};

/// Degrees: 0 toward +z and 90 toward +x. Height is ignored.
float LookAngle_OnlyYAxis(const Node& node, Vec3 target);
float LookAngle_OnlyYAxis(const Node& node, const Node& target);
void LookAt_OnlyYAxis(Node& node, Vec3 target);
void LookAt_OnlyYAxis(Node& node, const Node& target);

void SetFullStretch(RectTransform& rect);
void SetAnchor(RectTransform& rect, AnchorType type);
void SetAnchor(RectTransform& rect, const Rect& anchors);
void SetPivot(RectTransform& rect, PivotType type);

}  // namespace Quillbark::Util::TransformExtensions
