#pragma once

#include <vector>

#include "characters/rude/rude_customer_behaviour.h"
#include "engine/graphics/sprite.h"

class AnimEffect;
class GluttonyRudeFoundMenu;
class GluttonyRudeStoledMenu;
class ObjectWithTakePlace;
struct MenuData;

/// Hurries from plate to plate and swallows the meals, whose customers leave without paying.
class GluttonyRudeCustomerBehavour : public RudeCustomerBehaviour {
 public:
  void Init(RudeCustomer& customer) override;
  void Spawn() override;
  void EnterFacility() override { StartRoutine(ProcessSteal()); }
  void KickOut() override;

  GluttonyRudeStoledMenu* stoledMenu = nullptr;
  GluttonyRudeFoundMenu* gluttonyRudeFoundMenu = nullptr;
  /// A meal flies to the one and then to the other.
  Node* mouthStartTr = nullptr;
  Node* mouthEndTr = nullptr;
  AnimEffect* kickedEffect = nullptr;
  AnimEffect* inhaleEffect = nullptr;
  Sprite adSuggestSprite;

  /// Eaten in this visit.
  std::vector<const MenuData*> stoledMenuDataList;

 private:
  Routine ProcessSteal();
  /// Null when no meal is on any table.
  ObjectWithTakePlace* PickPlate() const;
  void StealMeal(ObjectWithTakePlace& plate);
  void ReturnMeals();
};
