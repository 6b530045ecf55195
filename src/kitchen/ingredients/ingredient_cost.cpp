/*
 * Shows the cost of a recipe or an event slot against the player's stock, a row for each
 * ingredient, and sends icons from those rows to a target when the cost is spent.
 * SetUnlockIngredientData binds the rows and UpdatePanel paints them. The rows point into the
 * vector they were given, so it must outlive them and must not be resized meanwhile.
 */
#include "kitchen/ingredients/ingredient_cost.h"

#include <algorithm>

#include "core/player/user_ingredient_loader.h"
#include "engine/base/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_queries.h"
#include "kitchen/ingredients/ingredient_mgr.h"
#include "kitchen/ingredients/pending_icons.h"

namespace {

constexpr int kIngredientsPerIcon = 20;

}  // namespace

void IngredientPanel::SetIngrendienData(const UnlockIngredientData& line) {
  unlockIngredientData = &line;
  ingredientData = IngredientLoader::Instance().GetIngredientData(line.key);
  userIngredientState = &UserIngredientLoader::Instance().GetUserIngredientState(line.key);
}

void IngredientPanel::UpdatePanel(bool paid) {
  // Spare rows of the pool are inactive and may never have been bound.
  if (!IsActive() || !unlockIngredientData) return;
  const int have = userIngredientState->count;
  const int need = unlockIngredientData->count;
  const bool satisfy = paid || have >= need;
  ingredientImg->SetSprite(ThumOf(ingredientData));
  // With 3 in stock and 20 needed this reads 3/20 in the unsatisfied colour. Once paid it reads 20
  // in the satisfied colour, whatever stock is left.
  countText->SetText(paid ? std::to_string(need) : Format("{0}/{1}", have, need));
  countText->color = satisfy ? satisfyTextColor : unsatisfyTextColor;
}

void IngredientMainPanel::SetUnlockIngredientData(const std::vector<UnlockIngredientData>& lines) {
  ingredientPanels.Show(lines.size());
  for (size_t i = 0; i < lines.size(); ++i) ingredientPanels[i].SetIngrendienData(lines[i]);
}

IngredientPanel* IngredientMainPanel::GetIngredientPanel(const std::string& key) const {
  for (IngredientPanel* row : ingredientPanels.All()) {
    // An inactive row can still hold a key from an earlier cost, so it must not match.
    if (row->IsActive() && row->unlockIngredientData->key == key) return row;
  }
  return nullptr;
}

void IngredientMainPanel::UpdatePanel(bool paid) {
  for (IngredientPanel* row : ingredientPanels.All()) row->UpdatePanel(paid);
}

void IngredientMainPanel::ShowSpending(const std::vector<UnlockIngredientData>& lines,
                                       const Node& target, PendingIcons& pending) const {
  const Vec2 end = ScreenRectOf(target).Center();
  for (const UnlockIngredientData& line : lines) {
    const IngredientData* ingredient = IngredientLoader::Instance().GetIngredientData(line.key);
    const IngredientPanel* row = GetIngredientPanel(line.key);
    // Without a row there is no place for the icons to start from, so the line is skipped.
    if (!ingredient || !row) continue;
    const Vec2 start = ScreenRectOf(row->ingredientImg->GetNode()).Center();
    // The division rounds down and at least one icon flies: 45 gives two, 19 gives one.
    for (int i = 0; i < std::max(1, line.count / kIngredientsPerIcon); ++i) {
      IngredientMgr::Instance()->ShowIngredientUIEffect(*ingredient, start, end, pending.Add());
    }
  }
}
