/*
 * Works out what the main quest and the garden call for, and from that how much gold and which
 * ingredients may go elsewhere. CurrentQuest feeds two paths: QuestPrice turns a purchase quest
 * into an amount for CanSpareGold, and QuestRecipe turns a quest to complete a menu into a recipe
 * for CanSpareIngredients. Nothing is remembered between calls, so each answer follows the
 * player's state at that moment.
 */
#include "playtest/autoplay/purse.h"

#include "characters/experts/expert_catalogue.h"
#include "core/player/user.h"
#include "kitchen/menus/menu_catalogue.h"
#include "kitchen/recipes/recipe_catalogue.h"
#include "progression/quests/main_quest_catalogue.h"
#include "shop/interiors/interior_catalogue.h"
#include "shop/prices/price_data.h"
#include "world/facilities/facility_catalogue.h"

namespace playtest {
namespace {

/// Someone who is saving up still treats themselves to what costs a twentieth of the goal.
constexpr int kTrifleShare = 20;

/// Zero when the quest asks for no purchase, or for one that is not on sale yet.
int QuestPrice() {
  const MainQuestData* quest = CurrentQuest();
  // A quest is found only through a state, so the state is not null here. A quest that can already
  // be cleared needs no more saving.
  if (!quest || UserMainQuestLoader::Instance().GetUserMainQuestState()->CheckAbleToClear()) {
    return 0;
  }
  // Generic because interiors and experts have different row types; a missing row counts like a
  // locked one.
  const auto priceOnceUnlocked = [quest](const auto* row) {
    return row && row->unlockConditionData.CheckUnlockCondition() ? quest->GetClearTargetPrice()
                                                                  : 0;
  };
  switch (quest->missionType) {
    case QuestMissionType::purchase_interior:
      return priceOnceUnlocked(
          InteriorLoader::Instance().GetInteriorProductData(quest->missionValue));
    case QuestMissionType::purchase_expert:
      return priceOnceUnlocked(ExpertLoader::Instance().GetExpertData(quest->missionValue));
    default: return 0;
  }
}

}  // namespace

const MainQuestData* CurrentQuest() {
  const UserMainQuestState* state = UserMainQuestLoader::Instance().GetUserMainQuestState();
  return state ? MainQuestLoader::Instance().GetMainQuestData(state->key) : nullptr;
}

bool OwnsGarden() {
  return UserFacilityLoader::Instance().CheckActiveFacility(FacilityType::garden);
}

std::optional<int> GardenPrice() {
  const FacilityInfo* garden = FacilityLoader::Instance().GetFacilityInfo(FacilityType::garden);
  if (!garden || OwnsGarden() || !garden->unlockData.CheckUnlockCondition()) return std::nullopt;
  return PriceData(garden->currency, garden->value).GetAmount();
}

int PriceOf(const InteriorProductData& offer) {
  return PriceData(offer.currency, offer.price).GetAmount();
}

const InteriorProductData* CheapestFurniture() {
  const InteriorProductData* cheapest = nullptr;
  for (const InteriorPlaceType slot : EnumValues<InteriorPlaceType>()) {
    for (const auto* offer : InteriorLoader::Instance().GetInteriorProductDatas(slot)) {
      if (offer->currency != Currency::gold) continue;
      if (!UserFacilityLoader::Instance().CheckActiveFacility(offer->facilityType)) continue;
      // Equal prices keep the earlier offer: of 300, 200 and 200, the second is returned.
      if (cheapest && PriceOf(*offer) >= PriceOf(*cheapest)) continue;
      if (offer->unlockConditionData.CheckUnlockCondition() &&
          !UserInteriorLoader::Instance().CheckOwnInterior(*offer)) {
        cheapest = offer;
      }
    }
  }
  return cheapest;
}

bool CanSpareGold(int price) {
  // The larger goal is kept, not the sum: 800 for the quest and 1000 for the garden keep 1000. A
  // price up to 1000 / 20 = 50 then needs only itself in the purse, while 51 needs 1051.
  const int goal = std::max(QuestPrice(), GardenPrice().value_or(0));
  const int kept = price <= goal / kTrifleShare ? 0 : goal;
  return price <= User::Instance().userData.gold - kept;
}

bool IsStillToMake(const RecipeData& recipe) {
  const MenuData* menu = MenuLoader::Instance().GetMenuData(recipe.menuKey);
  if (!menu || menu->acquisitionData.type != AcquisitionType::normal) return false;
  if (UserMenuLoader::Instance().CheckOwn(menu->key)) return false;
  const UserRecipeState* state = UserRecipeLoader::Instance().GetUserRecipeState(recipe.key);
  return state && state->own && !state->CheckMaking();
}

const RecipeData* QuestRecipe() {
  const MainQuestData* quest = CurrentQuest();
  if (!quest || quest->missionType != QuestMissionType::complete_menu) return nullptr;
  const RecipeData* recipe = RecipeLoader::Instance().GetRecipeDataWithMenu(quest->GetTargetKey());
  return recipe && IsStillToMake(*recipe) ? recipe : nullptr;
}

bool CanSpareIngredients(const RecipeData& recipe) {
  // A copy, because the quest's share is added to its lines. If this recipe takes 3 of an
  // ingredient and the quest's takes 5, the stock must hold 8; what only the quest's recipe needs
  // is not checked.
  std::vector<UnlockIngredientData> cost = recipe.unlockIngredients;
  // The quest's own recipe is recognised by its address and is not charged twice.
  if (const RecipeData* asked = QuestRecipe(); asked && asked != &recipe) {
    for (UnlockIngredientData& line : cost) {
      for (const UnlockIngredientData& kept : asked->unlockIngredients) {
        if (kept.key == line.key) line.count += kept.count;
      }
    }
  }
  return UserIngredientLoader::Instance().HasAll(cost);
}

}  // namespace playtest
