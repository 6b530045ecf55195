#pragma once

#include <optional>

struct InteriorProductData;
struct MainQuestData;
struct RecipeData;

// What a sensible player is after, and what that leaves to spend.
namespace playtest {

/// Null once the chain is finished.
const MainQuestData* CurrentQuest();

bool OwnsGarden();
/// Nothing while the garden is locked, and once it is owned.
std::optional<int> GardenPrice();

int PriceOf(const InteriorProductData& offer);
/// The cheapest piece of furniture that gold would buy now, or null.
const InteriorProductData* CheapestFurniture();

/// Whether this much gold can go without putting off the garden or the main quest's purchase.
bool CanSpareGold(int price);

/// Whether the recipe is known and neither made nor in the oven.
bool IsStillToMake(const RecipeData& recipe);
/// The recipe that the main quest is waiting for the player to start, or null.
const RecipeData* QuestRecipe();
/// Whether this recipe can be paid for out of what the main quest's recipe does not need.
bool CanSpareIngredients(const RecipeData& recipe);

}  // namespace playtest
