/*
 * Lists the coffee recipes and routes a tap on one to the recipe window or to the place the coffee
 * comes from. The canvas sorts the recipes, then binds and paints a panel for each, and the panel
 * passes its data on to its make button. A recipe opened here gets RefreshSlots as its callback,
 * which leads back to UpdateCanvas, so a coffee that was just made moves up into the first group.
 */
#include "kitchen/garden_menu/garden_menu.h"

#include <algorithm>

#include "core/player/user_menu_loader.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kitchen/menus/menu_catalogue.h"
#include "kitchen/menus/menu_panels.h"
#include "kitchen/puzzle/puzzle_entry.h"
#include "kitchen/recipes/recipe_catalogue.h"
#include "kitchen/recipes/recipe_making.h"

namespace {

bool ComesFromElsewhere(const MenuData& menu) {
  return menu.acquisitionData.type != AcquisitionType::normal;
}

// Only the made coffees are sorted, by descending sortingOrder; the rest keep the order of the
// table. With orders 1 to 4, of which 1 and 3 are made, the list reads 3, 1, 2, 4.
std::vector<const RecipeData*> InDisplayOrder() {
  std::vector<const RecipeData*> made, rest;
  for (const RecipeData& recipe : RecipeLoader::Instance().GetRecipeDatas(MenuType::coffee)) {
    (UserMenuLoader::Instance().CheckOwn(recipe.menuKey) ? made : rest).push_back(&recipe);
  }
  std::ranges::stable_sort(made, std::greater(), &RecipeData::sortingOrder);
  made.insert(made.end(), rest.begin(), rest.end());
  return made;
}

}  // namespace

void GardenMakeBtn::SetData(const MenuData& menu, const RecipeData& recipe) {
  menuData = &menu;
  recipeData = &recipe;
  normalPanel->SetActive(!ComesFromElsewhere(menu));
  eventPanel->SetActive(ComesFromElsewhere(menu));
  eventImg->SetSprite(menu.acquisitionData.GetIcon());
}

void GardenMakeBtn::OnClickedBtn() {
  CommonBtn::OnClickedBtn();
  // A tap before SetData has nothing to open.
  if (!menuData) return;
  if (ComesFromElsewhere(*menuData)) return menuData->acquisitionData.GoTo();
  RecipeInfoMgr::Instance()->OpenRecipe(*recipeData, RefreshSlots);
}

void GardenRecipeDisplayPanel::SetRecipeData(const RecipeData* recipe) {
  RecipeDisplayPanel::SetRecipeData(recipe);
  // The button is bound after the base call, because it takes the recipe and the menu from the
  // base's members.
  if (recipeData) gardenMakeBtn->SetData(*menuData, *recipeData);
}

void GardenRecipeDisplayPanel::UpdatePanel() {
  if (!recipeData) return;
  const bool made = userMenuState->own;
  menuPanel->UpdatePanel();
  unlockedPanel->SetActive(!made);
  nameText->SetText(DisplayName(menuData->key)).SetActive(made);
  const Sprite source = menuData->acquisitionData.GetIcon();
  // The small icon is for made coffees that have a source to show. Before that, the make button on
  // the cover carries the icon.
  acquisitionIconImg->SetSprite(source).SetActive(made && source);
}

void GardenRecipeDisplayPanel::OnClicked() {
  // Every coffee recipe is owned, so the base would offer to make this one too.
  if (recipeData && !userMenuState->own && ComesFromElsewhere(*menuData)) {
    return gardenMakeBtn->OnClickedBtn();
  }
  RecipeDisplayPanel::OnClicked();
}

void GardenMenuCanvas::OpenCanvas() {
  // UpdateCanvas ignores a hidden window, so showing comes first.
  Show();
  UpdateCanvas();
}

void GardenMenuCanvas::UpdateCanvas() {
  if (!IsShown()) return;
  const std::vector<const RecipeData*> list = InDisplayOrder();
  recipePanels.Show(list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    // Binding precedes painting; a reused panel would otherwise paint the recipe it held before.
    recipePanels[i].SetRecipeData(list[i]);
    recipePanels[i].UpdatePanel();
  }
}

void GardenMenuCanvas::OnClickedPuzzleBtn() {
  // The puzzle button acts first, then the window closes as if the player had tapped its close
  // button, end callback included.
  openBtn->OnClickedBtn();
  OnClickedClose();
}

void GardenMenuOpenBtn::OnClickedBtn() {
  CommonBtn::OnClickedBtn();
  GardenMenuMgr::Instance()->OpenGardenMenu();
}
