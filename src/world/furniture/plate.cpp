/*
 * Runs a plate through a meal: InitPlate hides it, ServedMenu shows it with the food, and TakeOff
 * hides and empties it. InitPlate must come first, as it records the resting position that each
 * hop starts from and returns to.
 */
#include "world/furniture/plate.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/tween.h"
#include "kitchen/menus/menu_catalogue.h"

namespace {

constexpr Vec2 kHop{0, 0.2f};
constexpr float kHopScale = 1.05f;
constexpr float kRiseSec = 0.3f;
constexpr float kFallSec = 0.2f;

}  // namespace

void ObjectWithTakePlace::ServedMenu(const MenuData& menu) {
  ActivePlate(true);
  curMenuData = &menu;
}

void ObjectWithTakePlace::TakeOff() {
  ActivePlate(false);
  customer = nullptr;
  // Virtual, so a TableBakeryPlate also drops its food picture here.
  Clear();
}

void TableBakeryPlate::InitPlate() {
  ObjectWithTakePlace::InitPlate();
  initRecipePostion = recipeTr->LocalPosition();
  recipeRdr->sprite = {};
}

void TableBakeryPlate::ServedMenu(const MenuData& menu) {
  ObjectWithTakePlace::ServedMenu(menu);
  recipeRdr->sprite = menu.thum;
  // Ends any earlier hop, so that a new one starts from rest.
  Rest();
  TweenScale(*recipeTr, kHopScale, kRiseSec);
  // The food rises for 0.3 seconds while growing to 1.05, then sinks back for 0.2 seconds.
  TweenLocalMove(*recipeTr, initRecipePostion + kHop, kRiseSec).OnComplete([this] {
    TweenLocalMove(*recipeTr, initRecipePostion, kFallSec);
    TweenScale(*recipeTr, 1.0f, kFallSec);
  });
}

void TableBakeryPlate::Clear() {
  ObjectWithTakePlace::Clear();
  recipeRdr->sprite = {};
}

void TableBakeryPlate::Rest() {
  // Running tweens must stop first, or they would go on moving the food away from the values set
  // next.
  KillTweens(*recipeTr);
  recipeTr->SetLocalPosition(initRecipePostion).SetScale(1);
}
