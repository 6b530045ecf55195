#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"

class Image;
class Label;
struct IngredientData;
struct TakenIngredientState;

/// An ingredient's picture with a number. Without an ingredient it is hidden.
class IngredientCounter : public Component {
 public:
  void ActivePanel(bool active) { SetActive(active); }
  void UpdatePanel();
  /// Bumps the picture, with a sound.
  void StartGetEffect();
  /// Where the picture is, for icons to fly to.
  Vec2 ScreenPoint() const;

  Image* thumImg = nullptr;
  Label* countText = nullptr;
  const IngredientData* ingredientData = nullptr;

 protected:
  void Bind(const IngredientData* ingredient);
  /// Only called with an ingredient.
  virtual void WriteCount() = 0;
};

/// Counts the player's stock.
class MatchGameHavingIngredientStatePanel : public IngredientCounter {
 public:
  void SetIngredientData(const IngredientData* ingredient) { Bind(ingredient); }
  void SetIngredient(const std::string& key);

 private:
  void WriteCount() override;
};
using MatchGameIngredientPanel = MatchGameHavingIngredientStatePanel;

/// Counts what this visit has yielded.
class MatchGameTakenIngredientStatePanel : public IngredientCounter {
 public:
  void SetIngredientData(const TakenIngredientState* taken);

 private:
  void WriteCount() override;
};
