/*
 * Lends out flying icons from a pool and moves a single inventory button between the two areas
 * that have it. An icon gets its picture first, then its end points, and then starts; it frees
 * itself by hiding on arrival. The button is placed and shown when an area switch finishes.
 */
#include "kitchen/ingredients/ingredient_mgr.h"

#include "engine/scene/node.h"
#include "kitchen/ingredients/ingredient_flight.h"
#include "kitchen/ingredients/ingredient_inventory.h"
#include "world/areas/area_type.h"

namespace {

bool HasInventoryBtn(AreaType area) {
  return area == AreaType::bakery_showcase || area == AreaType::match_game;
}

}  // namespace

void IngredientMgr::Awake() { inventoryCanvas->InitCanvas(); }

void IngredientMgr::StartGame() { ingInventoryOpenBtn->ActiveBtn(false); }

void IngredientMgr::StartSwitch(AreaType area) {
  // Hides the button as soon as the switch begins. Between two areas that both have it, it stays
  // visible until `FinishSwitch` moves it.
  if (!HasInventoryBtn(area)) ingInventoryOpenBtn->ActiveBtn(false);
}

void IngredientMgr::FinishSwitch(AreaType area) {
  if (!HasInventoryBtn(area)) return;
  // The check above leaves just two areas, so whatever is not the match game is the showcase.
  // Moving comes before showing, so that a hidden button never appears in its old place.
  ingInventoryOpenBtn->GetNode().SetParent(area == AreaType::match_game ? *puzzleBtnPlace
                                                                        : *showcaseBtnPlace);
  ingInventoryOpenBtn->ActiveBtn(true);
}

void IngredientMgr::OpenIngrdienInventory() { inventoryCanvas->OpenInventory(); }

IngredientTakeUIEffect& IngredientMgr::GetIngredientTakeUIEffect(const IngredientData& ingredient) {
  IngredientTakeUIEffect& icon = ingTakeUIEffectPoolings.Take();
  icon.SetIngredientData(ingredient);
  return icon;
}

IngredientTakeUIEffect& IngredientMgr::ShowTakeIngredientUI(const IngredientData& ingredient,
                                                            Vec2 start, Vec2 end,
                                                            Action onAppeared) {
  IngredientTakeUIEffect& icon = GetIngredientTakeUIEffect(ingredient);
  // The end is stored now, which is why `StartMoveTo` needs no position. Until that call the icon
  // stays on screen and is not free.
  icon.SetTargetPos(start, end, false);
  icon.ShowEffect(std::move(onAppeared));
  return icon;
}

void IngredientMgr::StartMoveTo(IngredientTakeUIEffect& icon, Action onArrived) {
  icon.StartMove(std::move(onArrived));
}

IngredientTakeUIEffect& IngredientMgr::ShowIngredientUIEffect(const IngredientData& ingredient,
                                                              Vec2 start, Vec2 end,
                                                              Action onArrived) {
  IngredientTakeUIEffect& icon = GetIngredientTakeUIEffect(ingredient);
  icon.SetTargetPos(start, end, true);
  icon.StartMove(std::move(onArrived));
  // The icon is already in flight here. Once it arrives and hides, the pool may lend it to someone
  // else, so don't hold on to the reference.
  return icon;
}
