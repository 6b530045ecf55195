/*
 * Fills the counter's shelves with the breads the player owns, at set-up and again whenever
 * `UpdateInterior` is called on an active counter.
 */
#include "world/furniture/showcase_interior.h"

#include "core/player/user_menu_loader.h"
#include "engine/graphics/sprite_renderer.h"
#include "kitchen/menus/menu_catalogue.h"

void ShowcaseInterior::SetUpInterior() {
  BaseInterior::SetUpInterior();
  UpdateInterior();
}

void ShowcaseInterior::UpdateInterior() {
  if (!IsActive()) return;
  std::vector<const MenuData*> menuList;
  for (const auto* state : UserMenuLoader::Instance().GetOwnUserMenuStates(MenuType::bread)) {
    if (const auto* menu = MenuLoader::Instance().GetMenuData(state->key)) menuList.push_back(menu);
  }
  std::ranges::stable_sort(menuList, {}, &MenuData::sortingOrder);
  // The sort ascends, so this puts the highest `sortingOrder` on shelf 0. With three breads, shelf
  // 3 shows the first again (3 % 3 = 0).
  std::ranges::reverse(menuList);

  for (size_t i = 0; i < showcaseShelves.size(); ++i) {
    const Sprite bread = menuList.empty() ? Sprite() : menuList[i % menuList.size()]->thum;
    for (const auto& spot : showcaseShelves[i].displayPositions) spot.spriteRdr->sprite = bread;
  }
}
