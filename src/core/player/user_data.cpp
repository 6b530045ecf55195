/*
 * Moves the player's progress between the save store and the counters and record sets in memory.
 * Loading has three stages: read each part and note whether it was found, let managers recount
 * what they derive from the records, then build defaults where a part was absent. Defaults are
 * made through the managers, which work on these same sets. Saving goes part by part, through
 * SaveData or the single Save functions.
 */
#include "core/player/user_data.h"

#include "characters/customers/customer_catalogue.h"
#include "core/player/user_setting.h"
#include "core/save/save_loader.h"
#include "core/save/stored_records.h"
#include "kitchen/menus/menu_catalogue.h"
#include "progression/quests/main_quest_catalogue.h"
#include "shop/interiors/interior_catalogue.h"

namespace {

using Keys = SaveReference;

constexpr int kStartingGold = 500;

const MainQuestData* QuestRow(const std::string& key) {
  return MainQuestLoader::Instance().GetMainQuestData(key);
}

void AddDefaultCustomers() {
  for (const UserDefaultCustomer& customer : UserLoader::Instance().GetUserDefaultCustomers()) {
    UserCustomerLoader::Instance().AddCustomer(customer.key, false, false);
  }
}

void AddDefaultRecipes() {
  for (const UserDefaultRecipe& recipe : UserLoader::Instance().GetUserDefaultRecipe()) {
    UserRecipeLoader::Instance().AddRecipe(recipe.key, recipe.isChecked);
  }
}

void AddDefaultMenus() {
  for (const UserDefaultMenu& menu : UserLoader::Instance().GetUserDefaultMenu()) {
    UserMenuLoader::Instance().AddMenu(menu.key);
  }
}

/// Whether there are records, and none of them has a row. A café could not work on those alone.
template <class State>
bool AllUnknown(RecordSet<State>& states, const auto& findRow) {
  // One known key is enough for false, and the unknown ones beside it stay in the set. Three
  // records with one known give false, three unknown ones give true. An empty set gives false,
  // since whether anything was stored is for LoadRecords to answer.
  for (const State& state : states) {
    if (findRow(state.key)) return false;
  }
  return !states.empty();
}

const CustomerData* CustomerRow(const std::string& key) {
  return CustomerLoader::Instance().GetCustomerData(key);
}

const MenuData* MenuRow(const std::string& key) { return MenuLoader::Instance().GetMenuData(key); }

/// A manager that was used before the load has counted an empty record.
void RecountFigures() {
  UserInteriorLoader::Instance().Init();
  UserRecipeLoader::Instance().Init();
  UserMenuLoader::Instance().UpdateMenu();
  UserCustomerLoader::Instance().Init();
  UserRudeCustomerLoader::Instance().Init();
  UserSpecialCustomerLoader::Instance().Init();
}

}  // namespace

void UserData::LoadData() {
  // Every part is read before any default is built. Building one looks records up in other parts,
  // and a lookup saves: it would write a part not yet loaded over the stored one.
  LoadComonData();
  // The result is kept for the parts that have defaults to build. Sets such as ingredients or
  // employees may simply start empty, so theirs is dropped.
  const bool hasFacilities = LoadRecords(Keys::USER_FACILITY_STATE, userFacilityStates);
  LoadMainQuest();
  LoadRecords(Keys::USER_INGREDIENT_STATE, userIngredientStates);
  // The order of the two tests matters: AllUnknown looks at the set that LoadRecords has just
  // filled. When no customer has a row, the part counts as absent and the defaults are added
  // beside the old records.
  const bool hasCustomers = LoadRecords(Keys::USER_CUSTOMER_STATE, userCustomerStates) &&
                            !AllUnknown(userCustomerStates, CustomerRow);
  const bool hasInteriors = LoadInterior();
  LoadRecords(Keys::USER_EMPLOYEE_STATE, userEmployeeStates);
  LoadRecords(Keys::USER_EXPERT_STATE, userExpertStates);
  const bool hasRecipes = LoadRecords(Keys::USER_RECIPE_STATE, userRecipeStates);
  const bool hasMenus =
      LoadRecords(Keys::USER_MENU_STATE, userMenuStates) && !AllUnknown(userMenuStates, MenuRow);
  LoadRecords(Keys::USER_RUDE_STATE, userRudeCustomerStates);
  LoadRecords(Keys::USER_SPECIAL_STATE, userSpecialCustomerStates);
  const bool hasBoosters = LoadRecords(Keys::USER_SUBSCRIPTION_STATE, userSubscriptionStates);
  // The recount comes before the defaults, so that these are added to figures that already match
  // the loaded records.
  RecountFigures();

  // The bakery cannot be bought, so it also comes back when only its own record was damaged.
  const bool lostBakery =
      !userFacilityStates.empty() && !userFacilityStates.Find(FacilityType::bakery);
  // A set that holds only the garden makes lostBakery true. Passing false keeps AddFacility from
  // switching the view and announcing, and with that from granting the facility's rewards.
  if (!hasFacilities || lostBakery)
    UserFacilityLoader::Instance().AddFacility(FacilityType::bakery, false);
  if (!hasCustomers) AddDefaultCustomers();
  if (!hasInteriors) UserInteriorLoader::Instance().InitData();
  if (!hasRecipes) AddDefaultRecipes();
  if (!hasMenus) AddDefaultMenus();
  if (!hasBoosters) UserSubscriptionLoader::Instance().Init();
  // Runs on every load, not only for new players, and last, so that it finds the other parts and
  // their defaults in place.
  UserMainQuestLoader::Instance().CheckUserMainQuestState();
}

void UserData::LoadComonData() {
  const SaveLoader& save = SaveLoader::Instance();
  // Gold alone names a default. A player with no stored gold starts with 500, while one who has
  // spent everything has a stored 0 and keeps it.
  gold = save.GetInt(Keys::USER_DATA_GOLD, kStartingGold);
  crystal = save.GetInt(Keys::USER_DATA_CRYSTAL);
  follow = save.GetInt(Keys::USER_DATA_FOLLOW);
  adTicket = save.GetInt(Keys::USER_DATA_AD_TICKET);
}

bool UserData::LoadInterior() {
  const bool found = LoadRecords(Keys::USER_INTERIOR_STATE, userInteriorStates);
  // The type is taken from the catalogue again on each load, so a changed row reaches items
  // already owned. An item without a row stays in the set with the type it has. The result tells
  // only whether records were found, not whether rows were.
  for (UserInteriorState& state : userInteriorStates) {
    const InteriorData* row =
        InteriorLoader::Instance().GetInteriorData(state.facilityType, state.key);
    if (row) state.interiorType = row->interiorType;
  }
  return found;
}

void UserData::LoadMainQuest() {
  // Records go into a local set first, and only those that pass the row check below reach the live
  // one.
  RecordSet<UserMainQuestState> stored;
  const auto json = Json::Parse(SaveLoader::Instance().GetStr(Keys::USER_MAIN_QUEST_STATE));
  // A text value under "key" at the top level marks the old form: {"key": "q7"} yields one record
  // for q7. Everything else, including text that does not parse, is left to LoadRecords.
  if (const std::string* current = json ? (*json)["key"].AsString() : nullptr) {
    // An old save names only the current quest. The check after loading fills in the earlier ones.
    stored.Add({*current});
  } else {
    LoadRecords(Keys::USER_MAIN_QUEST_STATE, stored);
  }

  userMainQuestStates.Clear();
  for (const UserMainQuestState& state : stored) {
    // SaveMainQuest follows the row pointer of each record without a check, so a quest without a
    // row must not get in. missionType comes from the row, whatever the record held.
    const MainQuestData* row = QuestRow(state.key);
    if (row) userMainQuestStates.Add(state).missionType = row->missionType;
  }
}

void UserData::SaveData(SaveType type) {
  // True for the part itself and for all: menu runs SaveMenu alone, all runs every line below. A
  // new SaveType needs its own line here, or even a save of all passes it over.
  const auto asks = [type](SaveType part) { return type == part || type == SaveType::all; };
  if (asks(SaveType::common)) SaveCommonData();
  if (asks(SaveType::employee)) SaveEmployee();
  if (asks(SaveType::interior)) SaveInterior();
  if (asks(SaveType::customer)) SaveCustomer();
  if (asks(SaveType::ingredient)) SaveIngredient();
  if (asks(SaveType::expert)) SaveExpert();
  if (asks(SaveType::recipe)) SaveRecipe();
  if (asks(SaveType::rude)) SaveRudeCustomer();
  if (asks(SaveType::special)) SaveSpecialCustomer();
  if (asks(SaveType::facility)) SaveFacility();
  if (asks(SaveType::main_quest)) SaveMainQuest();
  if (asks(SaveType::subscription)) SaveSubscription();
  if (asks(SaveType::menu)) SaveMenu();
}

void UserData::SaveCommonData() {
  SaveLoader& save = SaveLoader::Instance();
  // These keys must stay the same as those in LoadComonData, or a counter would fall back to its
  // default on the next load.
  save.SetInt(Keys::USER_DATA_GOLD, gold);
  save.SetInt(Keys::USER_DATA_CRYSTAL, crystal);
  save.SetInt(Keys::USER_DATA_FOLLOW, follow);
  save.SetInt(Keys::USER_DATA_AD_TICKET, adTicket);
}

// This and the set functions below write the whole set, not just the changed record. The key has
// to be the one under which LoadData reads the same set.
void UserData::SaveFacility() { SaveRecords(Keys::USER_FACILITY_STATE, userFacilityStates); }

void UserData::SaveInterior() { SaveRecords(Keys::USER_INTERIOR_STATE, userInteriorStates); }

void UserData::SaveEmployee() { SaveRecords(Keys::USER_EMPLOYEE_STATE, userEmployeeStates); }

void UserData::SaveExpert() { SaveRecords(Keys::USER_EXPERT_STATE, userExpertStates); }

void UserData::SaveRecipe() { SaveRecords(Keys::USER_RECIPE_STATE, userRecipeStates); }

void UserData::SaveMenu() { SaveRecords(Keys::USER_MENU_STATE, userMenuStates); }

void UserData::SaveCustomer() { SaveRecords(Keys::USER_CUSTOMER_STATE, userCustomerStates); }

void UserData::SaveRudeCustomer() { SaveRecords(Keys::USER_RUDE_STATE, userRudeCustomerStates); }

void UserData::SaveSpecialCustomer() {
  SaveRecords(Keys::USER_SPECIAL_STATE, userSpecialCustomerStates);
}

void UserData::SaveSubscription() {
  SaveRecords(Keys::USER_SUBSCRIPTION_STATE, userSubscriptionStates);
}

void UserData::SaveIngredient() { SaveRecords(Keys::USER_INGREDIENT_STATE, userIngredientStates); }

// Sorts the live set itself by catalogue order, so positions in memory can change with a save.
void UserData::SaveMainQuest() {
  // Every record has a row: those without one are dropped on loading, and never made.
  userMainQuestStates.SortBy(
      [](const UserMainQuestState& state) { return QuestRow(state.key)->order; });
  SaveRecords(Keys::USER_MAIN_QUEST_STATE, userMainQuestStates);
}
