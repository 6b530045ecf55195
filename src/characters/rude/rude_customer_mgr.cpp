/*
 * Runs a cycle of rude visits: a random wait, an invitation, the visit with its taps, and a new
 * wait once the visitor has gone. curRudeCustomer marks a visit in progress and holds back a
 * second one. spawnCor counts down between visits, and touchCor handles taps during one. A
 * customer is built at the first visit of its kind and used again later.
 */
#include "characters/rude/rude_customer_mgr.h"

#include "characters/rude/rude_customer.h"
#include "characters/rude/rude_customer_canvases.h"
#include "characters/rude/rude_customer_catalogue.h"
#include "core/player/user_rude_customer_loader.h"
#include "engine/base/random.h"
#include "engine/scene/scenes.h"
#include "progression/tutorial/tutorial_mgr.h"
#include "world/areas/area_mgr.h"

namespace {

// From the end of one visit to the next. The longest is excluded.
constexpr int kShortestPeaceSec = 240;
// Range therefore gives 240 to 359 seconds.
constexpr int kLongestPeaceSec = 360;

}  // namespace

void RudeCustomerMgr::Awake() { warningCanvas->InitCanvas(); }

void RudeCustomerMgr::Invite(FacilityType fType, const std::string& key) {
  const RudeCustomerData* data = RudeCustomerLoader::Instance().GetRudeCustomerData(key);
  const std::optional<Vec2> spawnPos = VisitorSpawnPosition(fType);
  if (curRudeCustomer || !data || !spawnPos) return;

  curRudeCustomer = &GetRudeCustomer(*data);
  curRudeCustomer->Spawn(fType, *spawnPos);
  UserRudeCustomerLoader::Instance().Visit(key);
  warningCanvas->OpenWarning(*data);
  // An invitation that comes from outside the countdown ends it too; LeaveRudeCustomer starts a
  // fresh one.
  spawnCor.Stop();
  touchCor = StartRoutine(ProcessTouch());
}

void RudeCustomerMgr::LeaveRudeCustomer(RudeCustomer& customer) {
  customer.ActiveCustomer(false);
  curRudeCustomer = nullptr;
  touchCor.Stop();
  ScheduleNextVisit();
}

void RudeCustomerMgr::ScheduleNextVisit() {
  spawnCor.Stop();
  spawnCor = StartRoutine(ProcessSpawn());
}

RudeCustomer& RudeCustomerMgr::GetRudeCustomer(const RudeCustomerData& data) {
  // For a new key operator[] adds a null entry, and the reference lets the new customer be stored
  // straight in it.
  RudeCustomer*& customer = poolingCustomers[data.key];
  if (!customer) {
    customer = &Instantiate(customerTemplate, GetNode(), data);
    customer->InitCustomer();
  }
  return *customer;
}

Routine RudeCustomerMgr::ProcessSpawn() {
  while (true) {
    co_await Seconds(static_cast<float>(Random::Range(kShortestPeaceSec, kLongestPeaceSec)));
    if (curRudeCustomer) continue;
    const UserRudeCustomerState* kind = UserRudeCustomerLoader::Instance().GetRandomRudeCustomer();
    if (!kind || IsTutorialing()) continue;
    // The kind is drawn before this wait, and a visit may start meanwhile, so Invite has to check
    // curRudeCustomer again.
    co_await Until([] { return AreaMgr::Instance()->curAreaType != AreaType::match_game; });
    Invite(FacilityType::bakery, kind->key);
  }
}

Routine RudeCustomerMgr::ProcessTouch() {
  while (true) {
    co_await NextFrame();
    PassTapToVisitor(RudeCustomer::kTag);
  }
}
