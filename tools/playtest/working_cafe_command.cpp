// The check that ends rough treatment: whatever is on the screen, a player can tap their way back
// to the café, and its customers still pay.

#include <algorithm>

#include "characters/customers/customer.h"
#include "characters/customers/customer_mgr.h"
#include "core/player/user_daily_reward_loader.h"
#include "engine/base/clocks.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_queries.h"
#include "playtest/autoplay/player.h"
#include "playtest/autoplay/tutorial_habits.h"
#include "playtest/command.h"
#include "playtest/hand.h"
#include "progression/tutorial/tutorial_mgr.h"
#include "world/wealth/wealth_mgr.h"

namespace playtest {
namespace {

/// Room for several tutorials in a row, and then a whole visit.
constexpr double kPatienceSec = 400;
constexpr double kTitleSec = 60;
constexpr double kPauseSec = 0.4;
constexpr double kInviteEverySec = 30;
constexpr double kGardenEverySec = 60;
/// In world units: money that appears this near to a customer is that customer's.
constexpr float kArmsLength = 0.5f;

/// What leads out of a window or an area. The puzzle's results have a CloseBtn that leads back in.
constexpr std::string_view kWaysBack[] = {"ExitBtn",     "CloseBtn",       "NoBtn",    "OkBtn",
                                          "UnlockOkBtn", "LvUpClaimBtn",   "DoneBtn",  "BackBtn",
                                          "Backdrop",    "LeavePuzzleBtn", "BakeryBtn"};

std::string WhatCanBeTapped() {
  std::string paths;
  for (const VisibleUi& item : VisibleTappables()) {
    if (item.reachable) paths += "\n  " + item.node->Path();
  }
  return paths.empty() ? " nothing" : paths;
}

/// Unlike `start`, it goes on from wherever the title and the age check have been left.
void PassTitle(Session& session) {
  constexpr Vec2 kToEarlierYears{0, 600};
  Player player(session);
  for (const double end = RealTime::Now() + kTitleSec; Scenes::CurrentName() != "Bakery";) {
    if (RealTime::Now() > end) throw Failure("the title is stuck:{}", WhatCanBeTapped());
    if (const auto years = ReachablePoint("Picker/Years")) Drag(session, *years, kToEarlierYears);
    player.Wait(kPauseSec);
    for (const char* name : {"AgreeBtn", "OkBtn", "TouchToStart"}) {
      if (Scenes::CurrentName() == "Title" && player.Tap(name)) break;
    }
  }
}

/// A player who wants nothing but to see one customer pay.
class Owner {
 public:
  explicit Owner(Session& session) : session_(session), player_(session) {}

  void SeeACustomerPay() {
    const double end = RealTime::Now() + kPatienceSec;
    for (bool paid = false; !paid || !IsCafeInView();) {
      if (RealTime::Now() > end) {
        throw Failure("{}; what can be tapped:{}",
                      IsCafeInView() ? "no customer pays" : "the screen is stuck",
                      WhatCanBeTapped());
      }
      Act();
      // What a tutorial stages proves nothing.
      paid |= AwaitPayment(kPauseSec) && !IsTutorialing();
    }
  }

 private:
  bool IsCafeInView() const {
    return player_.IsIn(AreaType::bakery) && !IsTutorialing() && ReachablePoint("InviteBtn");
  }

  void Act() {
    if (IsTutorialing() && TapTutorial(player_)) return;
    if (player_.Tap("OrderBubble") || PickUpMoney()) return;
    if (!IsCafeInView()) return StepBack();
    if (player_.Every(kInviteEverySec, "invite")) {
      player_.Tap("InviteBtn");
    } else if (WealthMgr::Instance()->spawnedWealth() >= WealthMgr::kMaxDrops &&
               player_.Every(kGardenEverySec, "garden")) {
      // Nobody pays while the floors are full.
      player_.GoTo(AreaType::garden, "GardenBtn");
    }
  }

  bool PickUpMoney() {
    return std::ranges::any_of(WealthMgr::Instance()->Drops(), [this](const Wealth* drop) {
      return !drop->moving && player_.Tap(drop->GetNode());
    });
  }

  void StepBack() {
    // The login window has no way out until the day's gift is taken.
    const int today = UserDailyRewardLoader::Instance().GetTodayTargetIdx();
    player_.Tap(fmt::format("Day{}/DayBtn", today + 1));

    const std::vector<VisibleUi> tappables = VisibleTappables();
    for (const std::string_view name : kWaysBack) {
      for (const VisibleUi& item : tappables) {
        if (item.node->Name() == name && player_.Tap(*item.node)) return;
      }
    }
  }

  bool AwaitPayment(double seconds) {
    std::vector<Wealth*> lying = WealthMgr::Instance()->Drops();
    const auto isPayment = [&lying](const Wealth* drop) {
      const auto isNear = [drop](const Customer* customer) {
        return glm::distance(customer->Position(), drop->GetNode().Position()) < kArmsLength;
      };
      return std::ranges::count(lying, drop) == 0 &&
             std::ranges::any_of(CustomerMgr::Instance()->curCustomers, isNear);
    };
    return session_.RunUntil(
        [&] {
          std::vector<Wealth*> drops = WealthMgr::Instance()->Drops();
          const bool paid = std::ranges::any_of(drops, isPayment);
          lying = std::move(drops);
          return paid;
        },
        seconds);
  }

  Session& session_;
  Player player_;
};

const Command kExpectWorkingCafe("expect-working-cafe", [](Session& session, const Arguments&) {
  if (!session.IsLaunched()) session.Launch();
  PassTitle(session);
  Owner(session).SeeACustomerPay();
});

}  // namespace
}  // namespace playtest
