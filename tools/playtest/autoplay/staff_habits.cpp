/*
 * Hires, places and levels experts and waiters, and draws new waiters for crystals. Each of the
 * three habits must pass TimeFor, decides from the player's state what to do, and reaches the
 * right page of the staff window through OpenTab. Managing takes one step a visit, so swapping two
 * waiters is spread over two visits.
 */
#include "characters/employees/employee_catalogue.h"
#include "characters/experts/expert_catalogue.h"
#include "characters/staff/waiter_draw.h"
#include "core/player/user.h"
#include "core/player/user_employee_loader.h"
#include "core/player/user_expert_loader.h"
#include "core/save/save_loader.h"
#include "playtest/autoplay/player.h"
#include "playtest/autoplay/purse.h"
#include "progression/quests/main_quest_catalogue.h"

namespace playtest {
namespace {

constexpr double kLookEverySec = 10;
constexpr double kWindowOpensSec = 0.4;
/// Once the floor is fully staffed, this many crystals are kept for other things.
constexpr int kCrystalReserve = 60;

// Every comes last because a yes uses up the interval: asking outside the bakery, or before the
// saved flag is set, costs nothing.
bool TimeFor(Player& player, const std::string& errand) {
  return player.IsIn(AreaType::bakery) &&
         SaveLoader::Instance().GetBool(NameOf(FunctionType::employ)) &&
         player.Every(kLookEverySec, errand);
}

bool OpenTab(Player& player, std::string_view tab) {
  return player.Tap("StaffBtn") && player.TapSoon(tab);
}

bool TapInList(Player& player, const std::string& name) {
  player.Wait(kWindowOpensSec);
  player.ScrollTo(name);
  return player.Tap(name);
}

bool TapExpert(Player& player, const ExpertData& expert, const std::string& part) {
  return OpenTab(player, "ExpertTab") &&
         TapInList(player, "ExpertList/Content/" + expert.key + part);
}

bool TapWaiter(Player& player, const EmployeeData& waiter, const std::string& part) {
  return OpenTab(player, "WaiterTab") &&
         TapInList(player, "WaiterList/Content/" + waiter.key + part);
}

// Gold is measured against the savings goal, crystals against the whole balance; any other
// currency is refused.
bool CanSpare(Currency currency, int price) {
  return (currency == Currency::gold && CanSpareGold(price)) ||
         (currency == Currency::crystal && price <= User::Instance().userData.crystal);
}

/// Of two experts of one type, the catalogue lists the better one later.
bool OwnsBetterThan(const ExpertData& expert) {
  // Later in the catalogue means a higher address, which holds only while the rows lie in one
  // array. With three experts of one type and the second owned, only the first counts as
  // outclassed.
  return std::ranges::any_of(ExpertLoader::Instance().GetExpertDatas(),
                             [&](const ExpertData& other) {
                               return &other > &expert && other.expertType == expert.expertType &&
                                      UserExpertLoader::Instance().CheckOwnExpert(other.key);
                             });
}

const Habit kManageExperts("manage the experts", Priority::errand, [](Player& player) {
  if (!TimeFor(player, "experts")) return false;
  for (const ExpertData& expert : ExpertLoader::Instance().GetExpertDatas()) {
    if (!expert.unlockConditionData.CheckUnlockCondition() || OwnsBetterThan(expert)) continue;
    const UserExpertState& state = UserExpertLoader::Instance().GetUserExpertState(expert.key);
    if (!state.own) {
      // One that is too dear is passed over, so that an expert further on still gets a turn.
      if (!CanSpare(expert.currency, expert.price)) continue;
      return TapExpert(player, expert, "/Portrait") && player.TapSoon("HireBtn") &&
             player.TapSoon("YesBtn");
    }
    // Outclassed experts were skipped above, so this is the best owned one of its type.
    if (!state.setUp) return TapExpert(player, expert, "/DutyBtn");
    if (state.CheckAbleToLvUp() && CanSpare(Currency::gold, expert.GetUpgradePrice(state.lv))) {
      return TapExpert(player, expert, "/Portrait") && player.TapSoon("LevelPanel/LvUpBtn");
    }
  }
  return false;
});

const Habit kDrawWaiters("draw waiters", Priority::errand, [](Player& player) {
  const auto affords = [](int price) {
    const MainQuestData* quest = CurrentQuest();
    const bool isAsked = quest && quest->missionType == QuestMissionType::hire_employee_count;
    // The reserve applies only with the floor full and no quest asking for hires. At a price of
    // 30, say, a draw then takes 90 crystals instead of 30.
    const int kept =
        !isAsked && UserEmployeeLoader::Instance().CheckMaxSetup() ? kCrystalReserve : 0;
    return int64_t{User::Instance().userData.crystal} - kept >= price;
  };
  // The price is checked first, so being short of crystals does not use up the interval.
  if (!affords(EmployeeRandomPickBtn::crystalPrice) || !TimeFor(player, "draw")) return false;
  if (!OpenTab(player, "DrawTab") || !player.TapSoon("DrawPage/DrawBtn")) return false;
  // A few at a time, since the odds improve only when the tab is opened again.
  for (int more = 2; more > 0 && affords(PickedEmployeeCanvas::crystalDiscountPrice); --more) {
    // The balance is read again before each extra draw, and a visit makes three draws at most.
    player.TapSoon("OneMoreBtn");
  }
  return true;
});

const Habit kManageWaiters("manage the waiters", Priority::errand, [](Player& player) {
  if (!TimeFor(player, "waiters")) return false;
  UserEmployeeLoader& staff = UserEmployeeLoader::Instance();
  const auto tipOf = [&staff](const EmployeeData* waiter) {
    return waiter->GeMultiTip(staff.GetUserEmployeeState(waiter->key).lv);
  };
  const EmployeeData* bestAtHome = nullptr;
  const EmployeeData* worstOnDuty = nullptr;
  for (const EmployeeData& waiter : EmployeeLoader::Instance().GetEmployeeDatas()) {
    const UserEmployeeState& state = staff.GetUserEmployeeState(waiter.key);
    if (!state.own) continue;
    // Levelling ends the visit, so places are changed only when no owned waiter can level up.
    if (state.CheckAbleToLvUp()) {
      return TapWaiter(player, waiter, "/Portrait") && player.TapSoon("LevelPanel/LvUpBtn");
    }
    if (state.setup) {
      if (!worstOnDuty || tipOf(&waiter) < tipOf(worstOnDuty)) worstOnDuty = &waiter;
    } else if (!bestAtHome || tipOf(&waiter) > tipOf(bestAtHome)) {
      bestAtHome = &waiter;
    }
  }
  if (!bestAtHome) return false;
  // A free place goes to the best waiter at home. On a full floor the worst on duty leaves only
  // for a strictly better tip: 1.2 gives way to 1.3, while equal tips change nothing, which keeps
  // two waiters from swapping forever.
  if (!staff.CheckMaxSetup()) return TapWaiter(player, *bestAtHome, "/DutyBtn");
  // The next look fills the place.
  return tipOf(bestAtHome) > tipOf(worstOnDuty) && TapWaiter(player, *worstOnDuty, "/DutyBtn");
});

}  // namespace
}  // namespace playtest
