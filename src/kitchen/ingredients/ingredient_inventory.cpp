/*
 * Shows the player's stock as cells with a picture and a count. A cell keeps pointers to its
 * catalogue row and stock record, so `UpdatePanel` can reread the count without new data, and both
 * must outlast that use. The canvas binds its cells anew on each update and then asks which of
 * them stayed visible.
 */
#include "kitchen/ingredients/ingredient_inventory.h"

#include "core/player/user_ingredient_loader.h"
#include "core/sound/sound_mgr.h"
#include "core/text/text_loader.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kitchen/ingredients/ingredient_mgr.h"

void IngredientInventoryPanel::SetIngredientData(const IngredientData* ingredient,
                                                 const UserIngredientState& stock) {
  // Stored even when null, so a reused cell forgets its former ingredient and later updates leave
  // it hidden.
  ingredientData = ingredient;
  userIngredientState = &stock;
  if (!ingredient) return SetActive(false);
  thumImg->SetSprite(ingredient->thum);
  if (nameText) nameText->SetText(DisplayName(ingredient->key));
  UpdatePanel();
}

void IngredientInventoryPanel::UpdatePanel() {
  if (!ingredientData) return;
  // With a count of 0 a cell hides, unless `showsEmptyStock` is set; then it shows "0".
  SetActive(showsEmptyStock || userIngredientState->count > 0);
  amountText->SetText(std::to_string(userIngredientState->count));
}

void IngredientCategoryPanel::InitPanel() {
  // Cells without stock hide themselves, so a search of visible nodes alone would lose them.
  inventoryPanels = GetNode().FindAllInChildren<IngredientInventoryPanel>(Search::includeHidden);
  if (ingredientCategory == IngredientCategory::fruit) {
    categoryText->SetText(Localized("word_fruit_ingredients"));
  } else if (ingredientCategory == IngredientCategory::bakery) {
    categoryText->SetText(Localized("word_bakery_ingredients"));
  }
}

void IngredientCategoryPanel::UpdatePanel() {
  for (IngredientInventoryPanel* panel : inventoryPanels) panel->UpdatePanel();
}

void IngredientInventoryCanvas::OpenInventory() {
  Show();
  UpdateCanvas();
}

void IngredientInventoryCanvas::UpdateCanvas() {
  const auto stocks = UserIngredientLoader::Instance().GetUserIngredientStates();
  inventoryPanels.Show(stocks.size());
  bool holdsAny = false;
  for (size_t i = 0; i < stocks.size(); ++i) {
    const IngredientData* row = IngredientLoader::Instance().GetIngredientData(stocks[i]->key);
    inventoryPanels[i].SetIngredientData(row, *stocks[i]);
    // Valid only after the binding above, which decides whether the cell shows.
    holdsAny |= inventoryPanels[i].IsActive();
  }
  emptyObj->SetActive(!holdsAny);
}

void IngredientInventoryOpenBtn::Awake() {
  GetNode().GetOrAdd<Button>().OnTap([] {
    PlayClick();
    IngredientMgr::Instance()->OpenIngrdienInventory();
  });
}
