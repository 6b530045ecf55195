/*
 * Checks UnlockConditionData::CheckUnlockCondition against the player state held by the User and
 * loader singletons. One test pairs a condition with an action that should satisfy it and checks
 * before and after; the other gives every enumerator an empty and a meaningless value. Both call
 * Load() before touching the singletons, and whatever one row or pass changes stays in force for
 * the next.
 */
#include "progression/unlocks/unlock_condition.h"

#include "core/player/player_test.h"
#include "core/player/user_customer_loader.h"
#include "core/player/user_expert_loader.h"
#include "core/player/user_facility_loader.h"
#include "core/player/user_interior_loader.h"
#include "core/player/user_lv_loader.h"
#include "core/player/user_match_game_loader.h"
#include "core/player/user_recipe_loader.h"
#include "core/player/user_rude_customer_loader.h"
#include "core/player/user_special_customer_loader.h"
#include "core/save/save_loader.h"

using enum UnlockConditionType;
using UnlockCondition = PlayerTest;

TEST_F(UnlockCondition, EachKindHoldsOnceThePlayerHasWhatItNames) {
  Load();
  // Captureless lambdas convert to plain function pointers, so an action can reach the player only
  // through singletons. The follow row adds the missing difference: with 300 followers it adds 700
  // and lands on exactly 1000, which shows that the bound is inclusive.
  const std::pair<UnlockConditionData, void (*)()> cases[] = {
      {{follow, "1000"}, [] { User::Instance().AddFollow(1000 - User::Instance().GetFollow()); }},
      {{lv, "2"}, [] { UserLvLoader::Instance().StartGame(); }},
      {{recipe, "recipe_hazelnut_cake"},
       [] { UserRecipeLoader::Instance().AddRecipe("recipe_hazelnut_cake", false); }},
      {{customer, "bat"}, [] { UserCustomerLoader::Instance().AddCustomer("bat", false, false); }},
      {{rude, "rude_skunk"}, [] { UserRudeCustomerLoader::Instance().AddCustomer("rude_skunk"); }},
      {{special, "special_goose"},
       [] { UserSpecialCustomerLoader::Instance().AddCustomer("special_goose"); }},
      {{expert, "expert_owl"}, [] { UserExpertLoader::Instance().AddExpert("expert_owl"); }},
      {{interior, "bakery-table_1-table_rustic"},
       [] {
         // The condition text joins these three arguments with hyphens, while underscores stay
         // inside a part: bakery, table_1, table_rustic.
         UserInteriorLoader::Instance().AddUserInterior(FacilityType::bakery,
                                                        InteriorPlaceType::table_1, "table_rustic");
       }},
      {{tutorial, "open_shop"}, [] { SaveLoader::Instance().SetBool("tc_st_open_shop", true); }},
      {{active_function, "shop"}, [] { SaveLoader::Instance().SetBool("shop", true); }},
      {{match_game, "match_fruit"},
       [] { UserMatchGameLoader::Instance().AddMatchGame(MatchGameType::match_fruit); }},
      {{facility, "garden"},
       [] { UserFacilityLoader::Instance().AddFacility(FacilityType::garden, false); }},
  };
  for (const auto& [condition, obtain] : cases) {
    SCOPED_TRACE(NameOf(condition.conditionType));
    // Without this check a row that already held, perhaps through an earlier row's action, would
    // pass without proving anything.
    EXPECT_FALSE(condition.CheckUnlockCondition());
    obtain();
    EXPECT_TRUE(condition.CheckUnlockCondition());
  }
}

TEST_F(UnlockCondition, NoValueAlwaysHoldsAndNonsenseOnlyForATester) {
  Load();
  for (UnlockConditionType type : EnumValues<UnlockConditionType>()) {
    SCOPED_TRACE(NameOf(type));
    const UnlockConditionData nonsense{type, "count"};
    // The previous pass left the flag true, so it has to be cleared before the ordinary player's
    // checks.
    User::Instance().isTest = false;
    // The outer parentheses keep the preprocessor from splitting the macro argument at the comma
    // inside the braces.
    EXPECT_TRUE((UnlockConditionData{type, ""}.CheckUnlockCondition()));
    EXPECT_FALSE(nonsense.CheckUnlockCondition());
    User::Instance().isTest = true;
    EXPECT_TRUE(nonsense.CheckUnlockCondition());
  }
}
