#pragma once

class Node;
class Sprite;

/// Marks nodes with icons for a scene editor. In the running game these calls do nothing.
namespace Quillbark::Util::SelectIconUtil {

enum class LabelIcon { Gray, Blue, Teal, Green, Yellow, Orange, Red, Purple };

enum class Icon {
  CircleGray,
  CircleBlue,
  CircleTeal,
  CircleGreen,
  CircleYellow,
  CircleOrange,
  CircleRed,
  CirclePurple,
  DiamondGray,
  DiamondBlue,
  DiamondTeal,
  DiamondGreen,
  DiamondYellow,
  DiamondOrange,
  DiamondRed,
  DiamondPurple
};

inline void SetIcon(Node&, LabelIcon) {}
inline void SetIcon(Node&, Icon) {}
inline void RemoveIcon(Node&) {}
inline void SetIconForObject(Node&, const Sprite&) {}

}  // namespace Quillbark::Util::SelectIconUtil
