#pragma once

#include <vector>

#include "engine/scene/pool.h"
#include "kitchen/info_window.h"
#include "kitchen/ingredients/ingredient_catalogue.h"

class Image;
class Label;
struct UserIngredientState;

/// An ingredient and how many of it the player holds.
class IngredientInventoryPanel : public Component {
 public:
  /// Hides when the catalogue lacks the ingredient.
  void SetIngredientData(const IngredientData* ingredient, const UserIngredientState& stock);
  void UpdatePanel();

  Image* thumImg = nullptr;
  Label* amountText = nullptr;
  /// May be null.
  Label* nameText = nullptr;
  bool showsEmptyStock = false;

 private:
  const IngredientData* ingredientData = nullptr;
  const UserIngredientState* userIngredientState = nullptr;
};

/// A titled group of inventory panels, for a list that is split by category.
class IngredientCategoryPanel : public Component {
 public:
  void InitPanel();
  void UpdatePanel();

  IngredientCategory ingredientCategory{};
  Label* categoryText = nullptr;

 private:
  std::vector<IngredientInventoryPanel*> inventoryPanels;
};

/// The window that lists what the player holds.
class IngredientInventoryCanvas : public InfoWindow {
 public:
  void OpenInventory();
  void UpdateCanvas();

  Pool<IngredientInventoryPanel> inventoryPanels;
  /// Shown in place of an empty list.
  Node* emptyObj = nullptr;
};

/// Makes the button on its node open the inventory.
class IngredientInventoryOpenBtn : public Component {
 public:
  void ActiveBtn(bool active) { SetActive(active); }

 private:
  void Awake() override;
};
