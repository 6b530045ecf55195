#pragma once

#include <vector>

#include "engine/scene/pool.h"

class ObjectWithTakePlace;
class SpriteRenderer;
struct MenuData;

/// The meal that flies from a plate into the glutton's mouth.
class GluttonyRudeStoledMenu : public Component {
 public:
  void ActiveMenu(bool active) { SetActive(active); }
  /// Shows the menu on the plate.
  void SetMenuData(const ObjectWithTakePlace& plate, const MenuData& menu);
  void Swallow(Vec2 mouthStart, Vec2 mouthEnd);

  SpriteRenderer* spriteRdr = nullptr;
};

/// A meal that pops out of the glutton, lies a moment, and flies to the gold counter as a coin.
class FoundMenu : public Component {
 public:
  void SetMenuData(const MenuData& menu);
  /// Calls back when the coin has arrived.
  void MoveTo(Vec2 start, Vec2 target, Action onEnd);

  SpriteRenderer* spriteRdr = nullptr;

 private:
  Routine ProceeMove(Vec2 target, Action onEnd);
};

/// Scatters all that the glutton has eaten. It lies outside the glutton, who may be gone first.
class GluttonyRudeFoundMenu : public Component {
 public:
  /// Calls back once, when the last has reached the counter. The meals are only a show: they pay
  /// nothing.
  void ReturnMenu(const std::vector<const MenuData*>& meals, Vec2 from, Action endCallback);

  Pool<FoundMenu> foundMenus;
};
