/*
 * Sorts the bread recipes by how far the player has come with them and deals them out to the
 * shelves from the top. An update sorts and deals anew before it draws, so a recipe can move to
 * another slot whenever its state changes.
 */
#include "kitchen/showcase/showcase_shelves.h"

#include <algorithm>

#include "core/player/user_menu_loader.h"
#include "core/player/user_recipe_loader.h"
#include "kitchen/recipes/recipe_catalogue.h"
#include "kitchen/showcase/showcase_slot.h"

namespace {

// With A and D made, at sorting orders 1 and 2, B waiting and C locked, the result is B, D, A, C.
// The slots keep these pointers, so the catalogue's data must stay in place.
std::vector<const RecipeData*> InDisplayOrder() {
  std::vector<const RecipeData*> waiting, made, locked;
  for (const RecipeData& recipe : RecipeLoader::Instance().GetRecipeDatas(MenuType::bread)) {
    if (UserMenuLoader::Instance().CheckOwn(recipe.menuKey)) {
      made.push_back(&recipe);
    } else {
      (UserRecipeLoader::Instance().CheckOwn(recipe.key) ? waiting : locked).push_back(&recipe);
    }
  }
  // Highest order first; the stable sort leaves equal ones as the catalogue lists them.
  std::ranges::stable_sort(made, std::greater(), &RecipeData::sortingOrder);

  std::vector<const RecipeData*> all = std::move(waiting);
  all.insert(all.end(), made.begin(), made.end());
  all.insert(all.end(), locked.begin(), locked.end());
  return all;
}

}  // namespace

void BakeryDisplayGroupPanel::SetRecipeDatas(std::span<const RecipeData* const> recipes) {
  for (size_t i = 0; i < displayPanels.size(); ++i) {
    // Null clears what the slot showed before the last deal.
    displayPanels[i]->SetRecipeData(i < recipes.size() ? recipes[i] : nullptr);
  }
}

void BakeryDisplayGroupPanel::UpdatePanel() {
  for (BakeryDisplayPanel* slot : displayPanels) slot->UpdatePanel();
}

void ShowcaseMainPanel::SetMenu() {
  const std::vector<const RecipeData*> displayRecipeList = InDisplayOrder();
  std::span rest(displayRecipeList);
  for (BakeryDisplayGroupPanel* shelf : groupPanelLists) {
    // A shelf that gets nothing is hidden, yet its slots are still emptied below, so
    // GetDisplayPanel cannot find old recipes there.
    shelf->SetActive(!rest.empty());
    shelf->SetRecipeDatas(rest);
    // With ten recipes and four slots to a shelf, 10, 6 and 2 remain in turn. The min is needed
    // because subspan must not start past the end.
    rest = rest.subspan(std::min(rest.size(), shelf->displayPanels.size()));
  }
}

void ShowcaseMainPanel::UpdatePanel() {
  SetMenu();
  for (BakeryDisplayGroupPanel* shelf : groupPanelLists) shelf->UpdatePanel();
}

// The answer holds until the next UpdatePanel, which may give the slot another recipe.
BakeryDisplayPanel* ShowcaseMainPanel::GetDisplayPanel(const std::string& menuKey) const {
  for (const BakeryDisplayGroupPanel* shelf : groupPanelLists) {
    for (BakeryDisplayPanel* slot : shelf->displayPanels) {
      if (slot->recipeData && slot->recipeData->menuKey == menuKey) return slot;
    }
  }
  return nullptr;
}
