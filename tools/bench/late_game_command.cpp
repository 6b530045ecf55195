// The save that most figures are measured on: a café that has everything, with the whole staff at
// work and every booster running.

#include "characters/customers/customer_catalogue.h"
#include "characters/employees/employee_catalogue.h"
#include "characters/experts/expert_catalogue.h"
#include "characters/rude/rude_customer_catalogue.h"
#include "characters/special/special_customer_catalogue.h"
#include "core/player/user.h"
#include "core/player/user_customer_loader.h"
#include "core/player/user_employee_loader.h"
#include "core/player/user_expert_loader.h"
#include "core/player/user_ingredient_loader.h"
#include "core/player/user_interior_loader.h"
#include "core/player/user_main_quest_loader.h"
#include "core/player/user_menu_loader.h"
#include "core/player/user_rude_customer_loader.h"
#include "core/player/user_special_customer_loader.h"
#include "core/player/user_subscription_loader.h"
#include "kitchen/ingredients/ingredient_catalogue.h"
#include "kitchen/menus/menu_catalogue.h"
#include "playtest/command.h"
#include "progression/levels/lv_catalogue.h"
#include "progression/quests/main_quest_catalogue.h"
#include "shop/interiors/interior_catalogue.h"

namespace playtest {
namespace {

constexpr int kStock = 1000;
constexpr int kBoosterSec = 24 * 60 * 60;

// Asks the catalogue for design 0, 1, 2 and so on in each slot until it answers null. Each design
// is set up as soon as it is owned, so for a slot of one facility the last design listed is also
// the last one set up.
void OwnAllFurniture() {
  UserInteriorLoader& owned = UserInteriorLoader::Instance();
  for (const InteriorPlaceType slot : EnumValues<InteriorPlaceType>()) {
    int design = 0;
    while (const auto* offer = InteriorLoader::Instance().GetInteriorProductData(slot, design++)) {
      owned.AddUserInterior(*offer);
      owned.SetUpInterior(offer->facilityType, slot, offer->interiorKey);
    }
  }
}

// Adds each menu in the catalogue and 1000 of each ingredient, so that no dish is held up by an
// empty shelf.
void StockKitchen() {
  for (const MenuData* menu : MenuLoader::Instance().GetMenuDatas()) {
    UserMenuLoader::Instance().AddMenu(menu->key);
  }
  for (const IngredientData& ingredient : IngredientLoader::Instance().GetIngredientDatas()) {
    UserIngredientLoader::Instance().AddUserIngredientState(ingredient.key, kStock);
  }
}

// The three sorts of customer have separate catalogues and separate loaders for what the user has
// met, so a further sort would need a loop of its own.
void MeetEveryone() {
  for (const auto& customer : CustomerLoader::Instance().GetCustomerDatas()) {
    UserCustomerLoader::Instance().AddCustomer(customer.key, false, false);
  }
  for (const auto& rude : RudeCustomerLoader::Instance().GetRudeCustomerDatas()) {
    UserRudeCustomerLoader::Instance().AddCustomer(rude.key);
  }
  for (const auto& special : SpecialCustomerLoader::Instance().GetSpecialCustomerDatas()) {
    UserSpecialCustomerLoader::Instance().AddCustomer(special.key);
  }
}

void HireEveryone() {
  UserEmployeeLoader& waiters = UserEmployeeLoader::Instance();
  for (const EmployeeData& waiter : EmployeeLoader::Instance().GetEmployeeDatas()) {
    waiters.Employ(waiter.key);
    // Everyone is employed, but setting up stops once CheckMaxSetup reports a full team. The
    // waiters at work are therefore the earliest in the catalogue.
    if (!waiters.CheckMaxSetup()) waiters.SetUp(waiter.key);
  }
  UserExpertLoader& experts = UserExpertLoader::Instance();
  for (const ExpertData& expert : ExpertLoader::Instance().GetExpertDatas()) {
    experts.AddExpert(expert.key);
    // One expert of a type can be at work: the first in the catalogue takes the place, and later
    // ones of that type are owned but not set up.
    if (experts.GetSetUpUserExpertState(expert.expertType)) continue;
    experts.GetUserExpertState(expert.key).setUp = true;
  }
  // The loop writes setUp straight into the states, so the experts are saved here, once, after the
  // last change.
  User::Instance().userData.SaveExpert();
}

void FinishMainQuests() {
  UserMainQuestLoader& quests = UserMainQuestLoader::Instance();
  const std::string& last = MainQuestLoader::Instance().GetMainQuestDatas().back().key;
  // The last quest in the catalogue is added and cleared by itself, after the call that deals with
  // the quests under it. The catalogue must not be empty, as back() is taken above.
  quests.ClearAllMainQuestUnder(last);
  quests.AddUserMainQuest(last);
  quests.ClearMainQuest(last);
}

// The order matters. The plain values are set before InitUser, the loaders are filled after it so
// that no later InitUser here can undo them, and the restart comes last, so the game starts with
// all of it in place.
const Command kLateGame("late-game", [](Session& session, const Arguments&) {
  Command::RunLine(session, "furnish");
  Command::RunLine(session, "settle-save");
  Command::RunLine(session, "set tc_udg int 5000000");
  Command::RunLine(session, "set tc_udc int 500");
  Command::RunLine(session, "set tc_udf int 100000");
  // The level is read from the end of the level table, so the save stays at the top when levels
  // are added.
  Command::RunLine(session,
                   fmt::format("set tc_curlv int {}", LvLoader::Instance().GetLvInfos().back().lv));
  User::Instance().InitUser();
  FinishMainQuests();
  OwnAllFurniture();
  StockKitchen();
  MeetEveryone();
  HireEveryone();
  for (const SubscriptionCategory booster : EnumValues<SubscriptionCategory>()) {
    UserSubscriptionLoader::Instance().AddSubscription(booster, kBoosterSec);
  }
  session.Restart();
});

}  // namespace
}  // namespace playtest
