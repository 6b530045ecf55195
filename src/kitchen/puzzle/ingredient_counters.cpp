/*
 * Shows an ingredient's picture with a number, taken either from the player's stock or from this
 * visit's tally. The setters turn their argument into catalogue data and pass it to Bind, which
 * shows or hides the counter and has the subclass write its number through WriteCount. The number
 * is not watched: after a change, UpdatePanel must be called.
 */
#include "kitchen/puzzle/ingredient_counters.h"

#include "core/player/user_ingredient_loader.h"
#include "core/sound/sound_mgr.h"
#include "engine/scene/node.h"
#include "engine/scene/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_queries.h"
#include "kitchen/ingredients/ingredient_catalogue.h"
#include "kitchen/puzzle/match_game_mgr.h"

namespace {

constexpr float kBumpScale = 1.2f;
constexpr float kSwellSec = 0.25f;
constexpr float kShrinkSec = 0.4f;

const IngredientData* Find(const std::string& key) {
  return IngredientLoader::Instance().GetIngredientData(key);
}

}  // namespace

void IngredientCounter::Bind(const IngredientData* ingredient) {
  ingredientData = ingredient;
  ActivePanel(ingredient != nullptr);
  if (ingredient) thumImg->SetSprite(ingredient->thum);
  UpdatePanel();
}

void IngredientCounter::UpdatePanel() {
  if (ingredientData) WriteCount();
}

void IngredientCounter::StartGetEffect() {
  Node& thum = thumImg->GetNode();
  // A new bump may come within the 0.65 seconds of the last one. Ending that and going back to
  // full size keeps the two from pulling at the same scale.
  KillTweens(thum);
  thum.SetScale(1);
  PlaySound(SoundEffectName::get_ingredient);
  TweenScale(thum, kBumpScale, kSwellSec).OnComplete([&thum] { TweenScale(thum, 1, kShrinkSec); });
}

Vec2 IngredientCounter::ScreenPoint() const { return ScreenRectOf(thumImg->GetNode()).Center(); }

// A null from the catalogue hides the counter.
void MatchGameHavingIngredientStatePanel::SetIngredient(const std::string& key) { Bind(Find(key)); }

void MatchGameHavingIngredientStatePanel::WriteCount() {
  const auto& stock = UserIngredientLoader::Instance().GetUserIngredientState(ingredientData->key);
  countText->SetText(std::to_string(stock.count));
}

void MatchGameTakenIngredientStatePanel::SetIngredientData(const TakenIngredientState* taken) {
  Bind(taken ? Find(taken->key) : nullptr);
}

void MatchGameTakenIngredientStatePanel::WriteCount() {
  // Looked up each time, because the tallies are made anew for every visit.
  const auto* taken = MatchGameMgr::Instance()->GetTakenIngredientState(ingredientData->key);
  // An ingredient without a tally reads 0.
  countText->SetText(std::to_string(taken ? taken->count : 0));
}
