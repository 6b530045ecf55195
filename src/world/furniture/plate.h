#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

class Customer;
class SpriteRenderer;
struct MenuData;

/// The plate of a seat. It appears with the meal, and stays, empty, until the customer gets up.
class ObjectWithTakePlace : public Component {
 public:
  virtual void InitPlate() { ActivePlate(false); }
  virtual void ActivePlate(bool active) { SetActive(active); }
  virtual void Taken(Customer& sitter) { customer = &sitter; }
  virtual void ServedMenu(const MenuData& menu);
  virtual void Clear() { curMenuData = nullptr; }
  virtual void TakeOff();

  Customer* customer = nullptr;
  /// What is being eaten, or null.
  const MenuData* curMenuData = nullptr;
};

/// A plate that shows the food, which hops as it is served.
class TableBakeryPlate : public ObjectWithTakePlace {
 public:
  void InitPlate() override;
  void ServedMenu(const MenuData& menu) override;
  void Clear() override;

  /// Rests at scale 1; the picture lies on it or below it.
  Node* recipeTr = nullptr;
  SpriteRenderer* recipeRdr = nullptr;

 private:
  void Rest();

  /// Local, so that it holds while the table bounces.
  Vec2 initRecipePostion{0, 0};
};
