#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/pool.h"
#include "kitchen/ingredients/ingredient_catalogue.h"

class Image;
class Label;
class PendingIcons;
struct UserIngredientState;

/// One "have/need" row: an ingredient, the player's stock of it, and what a cost asks for.
class IngredientPanel : public Component {
 public:
  /// The line must outlast the row, as those of the catalogues do.
  void SetIngrendienData(const UnlockIngredientData& line);
  /// A cost that is `paid` shows only what it was.
  void UpdatePanel(bool paid = false);

  Label* countText = nullptr;
  Image* ingredientImg = nullptr;
  Color satisfyTextColor;
  Color unsatisfyTextColor;
  const UnlockIngredientData* unlockIngredientData = nullptr;

 private:
  const IngredientData* ingredientData = nullptr;
  const UserIngredientState* userIngredientState = nullptr;
};

/// The cost of a recipe or an event's prize, a row for each of its lines.
class IngredientMainPanel : public Component {
 public:
  void SetUnlockIngredientData(const std::vector<UnlockIngredientData>& lines);
  /// Null when no row shows the ingredient.
  IngredientPanel* GetIngredientPanel(const std::string& key) const;
  void UpdatePanel(bool paid = false);
  void ActivePanel(bool active) { SetActive(active); }
  /// Flies icons of each line from its row into `target`: one for every twenty, and at least one.
  void ShowSpending(const std::vector<UnlockIngredientData>& lines, const Node& target,
                    PendingIcons& pending) const;

  Pool<IngredientPanel> ingredientPanels;
};
