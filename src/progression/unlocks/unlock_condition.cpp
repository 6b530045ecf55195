/*
 * Decides whether an unlock condition holds and words it for the player. ReadConditionColumns
 * builds a condition from a table row, CheckUnlockCondition sends its text value to the check that
 * fits its kind, and the helpers turn that text into a number, key or enumeration value. Text that
 * cannot be turned into what the kind needs counts as not reached. The answers come from the
 * player's loaders and the save at the time of the call, so nothing is cached here.
 */
#include "progression/unlocks/unlock_condition.h"

#include "characters/experts/expert_catalogue.h"
#include "core/player/user.h"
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
#include "core/tables/packed_value.h"
#include "core/tables/table.h"
#include "core/text/text_loader.h"
#include "engine/base/strings.h"
#include "progression/tutorial/tutorial_type.h"

namespace {

// The bound is inclusive: with "12" needed, 12 passes and 11 does not. Text that is not a number
// fails for every figure.
bool Reaches(int figure, const std::string& needed) {
  const auto number = ParseInt(needed);
  return number && figure >= *number;
}

// Asking for a record creates it, so these first make sure that the name means something.

bool OwnsExpert(const std::string& key) {
  // The catalogue lookup must stay on the left: && then skips the ownership query for an unknown
  // key.
  return ExpertLoader::Instance().GetExpertData(key) &&
         UserExpertLoader::Instance().CheckOwnExpert(key);
}

bool OwnsInterior(const std::string& value) {
  const auto piece = InteriorAtPlace::Parse(value);
  return piece && UserInteriorLoader::Instance().CheckOwnInterior(piece->facilityType,
                                                                  piece->placeType, piece->key);
}

bool OwnsPuzzle(const std::string& name) {
  // An unknown name becomes count, which the next test refuses before any record is asked for.
  const auto type = ParseEnum<MatchGameType>(name).value_or(MatchGameType::count);
  return type != MatchGameType::count &&
         UserMatchGameLoader::Instance().GetUserMatchGameState(type).own;
}

bool OwnsFacility(const std::string& name) {
  const auto type = ParseEnum<FacilityType>(name).value_or(FacilityType::count);
  return type != FacilityType::count && UserFacilityLoader::Instance().CheckActiveFacility(type);
}

bool FinishedTutorial(const std::string& name) {
  const auto type = ParseEnum<TutorialType>(name);
  return type && SaveLoader::Instance().GetBool(TutorialDoneKey(*type));
}

}  // namespace

bool UnlockConditionData::CheckUnlockCondition() const {
  // An empty value returns before the kind is looked at, so a default condition holds although its
  // kind reads as follow.
  if (conditionValue.empty() || User::Instance().isTest) return true;
  using enum UnlockConditionType;
  switch (conditionType) {
    case follow: return Reaches(User::Instance().GetFollow(), conditionValue);
    case recipe: return UserRecipeLoader::Instance().CheckOwn(conditionValue);
    case customer: return UserCustomerLoader::Instance().CheckOwn(conditionValue);
    case rude: return UserRudeCustomerLoader::Instance().CheckOwn(conditionValue);
    case special: return UserSpecialCustomerLoader::Instance().CheckOwn(conditionValue);
    case expert: return OwnsExpert(conditionValue);
    case interior: return OwnsInterior(conditionValue);
    case tutorial: return FinishedTutorial(conditionValue);
    // The value is itself the save key here, whereas a tutorial's name is first turned into its
    // key.
    case active_function: return SaveLoader::Instance().GetBool(conditionValue);
    case match_game: return OwnsPuzzle(conditionValue);
    case lv: return Reaches(UserLvLoader::Instance().GetLv(), conditionValue);
    case facility: return OwnsFacility(conditionValue);
  }
  // Reached only if conditionType holds none of the listed values.
  return false;
}

std::string UnlockConditionData::GetUnlockConditionInfo() const {
  // Only the two numeric kinds are put into a sentence; the others return the bare key or name.
  if (conditionType != UnlockConditionType::follow && conditionType != UnlockConditionType::lv) {
    return conditionValue;
  }
  return Format(Localized("unlocked_condition"), conditionValue);
}

UnlockConditionData ReadConditionColumns(const TableRow& row, const char* type, const char* value) {
  // The value column is not read without a type, and the empty condition returned has no value, so
  // it holds.
  if (!row.Has(type)) return {};
  return {row.Get<UnlockConditionType>(type), row.Get<std::string>(value)};
}
