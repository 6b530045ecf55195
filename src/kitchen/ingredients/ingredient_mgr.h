#pragma once

#include "engine/base/math.h"
#include "engine/scene/pool.h"
#include "engine/scene/scene_singleton.h"

class IngredientInventoryCanvas;
class IngredientInventoryOpenBtn;
class IngredientTakeUIEffect;
enum class AreaType;
struct IngredientData;

/// Owns the inventory window, its button, and the ingredient icons that fly over the screen.
class IngredientMgr : public SceneSingleton<IngredientMgr> {
 public:
  void StartGame();
  void StartSwitch(AreaType area);
  void FinishSwitch(AreaType area);
  void OpenIngrdienInventory();

  /// Pops an icon up at a screen point and calls back when it stands. `StartMoveTo` sends it off.
  IngredientTakeUIEffect& ShowTakeIngredientUI(const IngredientData& ingredient, Vec2 start,
                                               Vec2 end, Action onAppeared);
  void StartMoveTo(IngredientTakeUIEffect& icon, Action onArrived);
  /// An icon that bursts from one screen point and flies to the other at once.
  IngredientTakeUIEffect& ShowIngredientUIEffect(const IngredientData& ingredient, Vec2 start,
                                                 Vec2 end, Action onArrived = {});

  IngredientInventoryCanvas* inventoryCanvas = nullptr;
  IngredientInventoryOpenBtn* ingInventoryOpenBtn = nullptr;
  // The button's place in each of its two areas.
  Node* showcaseBtnPlace = nullptr;
  Node* puzzleBtnPlace = nullptr;
  Pool<IngredientTakeUIEffect> ingTakeUIEffectPoolings;

 private:
  void Awake() override;
  IngredientTakeUIEffect& GetIngredientTakeUIEffect(const IngredientData& ingredient);
};
