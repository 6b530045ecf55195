/*
 * Turns the text value of a reward into what the screens show: a number, a short caption or a
 * picture. The value does not say what it is, so each switch reads it as the reward's kind asks.
 * Amounts and counts that cannot be read become 0 or an empty caption instead of an error.
 * ReadRewardColumns makes such records from table columns; granting them is left to ReceiveReward.
 */
#include "progression/rewards/reward_data.h"

#include "characters/customers/customer_catalogue.h"
#include "characters/experts/expert_catalogue.h"
#include "characters/rude/rude_customer_catalogue.h"
#include "characters/special/special_customer_catalogue.h"
#include "core/player/user_menu_loader.h"
#include "core/tables/packed_value.h"
#include "core/tables/table.h"
#include "engine/base/saturate.h"
#include "engine/base/strings.h"
#include "kitchen/menus/menu_catalogue.h"
#include "kitchen/recipes/recipe_catalogue.h"
#include "progression/rewards/reward_catalogue.h"
#include "shop/interiors/interior_catalogue.h"
#include "world/wealth/currency_catalogue.h"

namespace {

// Goes from the recipe to its grade and takes the grade's picture, so all recipes of a grade look
// alike. An unknown key or grade gives an empty sprite.
Sprite NewRecipePicture(const std::string& key) {
  const RecipeLoader& recipes = RecipeLoader::Instance();
  const RecipeData* recipe = recipes.GetRecipeData(key);
  const RecipeGradeInfo* grade = recipe ? recipes.GetRecipeGradeInfo(recipe->gradeType) : nullptr;
  return grade ? grade->newRecipeSprite : Sprite();
}

}  // namespace

bool RewardData::IsCurrency() const {
  using enum RewardType;
  // `gold_max_menu` ends in gold too but is left out, because its value is a multiplier and not
  // the amount to pay.
  return rewardType == gold || rewardType == crystal || rewardType == follow;
}

// Keys give 0 as well, so the result means something only for kinds whose value is a number.
int RewardData::GetAmount() const { return ParseInt(rewardValue).value_or(0); }

std::string RewardData::GetValueString() const {
  using enum RewardType;
  switch (rewardType) {
    case gold: return CurrencyLoader::ConvertPrice(GetAmount());
    case gold_max_menu:
      // A value of "3" with a top price of 200 is captioned as 600. The product stops at the limit
      // of int instead of overflowing.
      return CurrencyLoader::ConvertPrice(
          SaturatingMul(GetAmount(), UserMenuLoader::Instance().GetMaxPriceMenu()));
    case crystal:
    case follow: return rewardValue;
    case recipe:
    case customer:
    case special:
    case expert:
    case menu: return "NEW";
    case ingredient:
    case all_ingredient: {
      const auto batch = KeyCount::Parse(rewardValue);
      return batch ? std::to_string(batch->count) : "";
    }
    case all_match_game_reset: return "FULL";
    default: return "";
  }
}

Sprite RewardData::GetThumSprite() const {
  using enum RewardType;
  switch (rewardType) {
    case gold:
    case crystal:
    case follow:
    case all_ingredient:
    case all_match_game_reset:
    // These kinds do not stand for one particular item, so the picture is found by kind and the
    // value is not looked at.
    case gold_max_menu: return ThumOf(RewardLoader::Instance().GetRewardInfo(rewardType));
    case interior: return ThumOf(InteriorLoader::Instance().GetInteriorData(rewardValue));
    case recipe: return NewRecipePicture(rewardValue);
    case customer: return ThumOf(CustomerLoader::Instance().GetCustomerData(rewardValue));
    case rude: return ThumOf(RudeCustomerLoader::Instance().GetRudeCustomerData(rewardValue));
    case special:
      return ThumOf(SpecialCustomerLoader::Instance().GetSpecialCustomerData(rewardValue));
    case expert: return ThumOf(ExpertLoader::Instance().GetExpertData(rewardValue));
    case menu: return ThumOf(MenuLoader::Instance().GetMenuData(rewardValue));
    case ingredient: {
      const auto batch = KeyCount::Parse(rewardValue);
      return ThumOf(batch ? IngredientLoader::Instance().GetIngredientData(batch->key) : nullptr);
    }
    default: return {};
  }
}

std::vector<RewardData> ReadRewardColumns(const TableRow& row, const char* types,
                                          const char* values) {
  std::vector<RewardData> rewards;
  for (const auto& [type, value] : row.GetPairs<RewardType, std::string>(types, values)) {
    // "gold/crystal" beside "500/5" becomes {gold, "500"} and {crystal, "5"}. The value stays
    // text, so one of the wrong form is noticed only when it is shown or granted.
    rewards.push_back({type, value});
  }
  return rewards;
}
