/*
 * Keeps a timer for each kind of special customer and polls them every ten seconds, inviting the
 * owned kinds whose time has come. A figure is built on its kind's first visit and then pooled, so
 * later visits only switch it on and off. `curSpecialCustomers` holds those present, and the tap
 * routine runs only while that list has entries.
 */
#include "characters/special/special_customer_mgr.h"

#include "characters/special/special_customer.h"
#include "characters/special/special_customer_catalogue.h"
#include "core/player/user_special_customer_loader.h"
#include "core/time/time_mgr.h"
#include "engine/base/random.h"
#include "engine/scene/scenes.h"

namespace {

constexpr float kPollSec = 10;

}  // namespace

void SpecialCustomSpawn::SetSpawnTime() {
  // With a range of 60 to 90 the wait is 60 to 89 seconds.
  spawnTime = TimeMgr::Instance().GetCurTime().AddSeconds(Random::Range(rangeMinSec, rangeMaxSec));
}

bool SpecialCustomSpawn::IsDue() const {
  // The time also runs for a kind not yet owned, so one that is overdue when it becomes owned
  // comes at the next poll.
  return own && TimeMgr::Instance().GetTotalSecBetweenCurTime(spawnTime) <= 0;
}

void SpecialCustomerMgr::StartGame() {
  specialCustomSpawns.clear();
  for (const auto& data : SpecialCustomerLoader::Instance().GetSpecialCustomerDatas()) {
    specialCustomSpawns.push_back(
        {.key = data.key, .rangeMinSec = data.randomMinSec, .rangeMaxSec = data.randomMaxSec});
    specialCustomSpawns.back().SetSpawnTime();
  }
  UpdateGame();
  // A second start replaces the timers but must not add a second polling loop.
  if (!spawnCor.IsRunning()) spawnCor = StartRoutine(ProcessSpawn());
}

void SpecialCustomerMgr::UpdateGame() {
  for (SpecialCustomSpawn& spawn : specialCustomSpawns) {
    spawn.own = UserSpecialCustomerLoader::Instance().CheckOwn(spawn.key);
  }
}

void SpecialCustomerMgr::Invite(FacilityType fType, std::string key) {
  if (key.empty()) {
    const auto* drawn = UserSpecialCustomerLoader::Instance().GetRandomSpecialCustomer();
    if (!drawn) return;
    key = drawn->key;
  }
  const std::optional<Vec2> spawnPos = VisitorSpawnPosition(FacilityType::bakery);
  SpecialCustomer* customer = GetSpecialCustomer(key);
  // The pool has one figure for each kind, so an active one is already on its visit and must not
  // be listed twice.
  if (!spawnPos || !customer || customer->IsActive()) return;

  // Listed before the tap routine starts, because that routine ends when it finds the list empty.
  curSpecialCustomers.push_back(customer);
  customer->Spawn(fType, *spawnPos);
  if (!touchCor.IsRunning()) touchCor = StartRoutine(ProcessTouch());
}

void SpecialCustomerMgr::LeaveSpecialCustomer(SpecialCustomer& customer) {
  customer.ActiveCustomer(false);
  std::erase(curSpecialCustomers, &customer);
}

SpecialCustomer* SpecialCustomerMgr::GetSpecialCustomer(const std::string& key) {
  const SpecialCustomerData* data = SpecialCustomerLoader::Instance().GetSpecialCustomerData(key);
  if (!data) return nullptr;
  // A reference to the pool's own slot, null at first, so the assignment below also stores the new
  // figure.
  SpecialCustomer*& customer = poolingSpecialCustomers[key];
  if (!customer) {
    customer = &Instantiate(customerTemplate, GetNode(), *data);
    customer->InitCustomer();
    // A new figure must start inactive, or `Invite` would take it for one already present.
    customer->ActiveCustomer(false);
  }
  return customer;
}

Routine SpecialCustomerMgr::ProcessSpawn() {
  while (true) {
    co_await Seconds(kPollSec);
    for (SpecialCustomSpawn& spawn : specialCustomSpawns) {
      if (!spawn.IsDue()) continue;
      // Set before the invitation and whatever its outcome, so a kind that is still present skips
      // this turn and waits a full interval again.
      spawn.SetSpawnTime();
      Invite(FacilityType::bakery, spawn.key);
    }
  }
}

Routine SpecialCustomerMgr::ProcessTouch() {
  while (!curSpecialCustomers.empty()) {
    co_await NextFrame();
    PassTapToVisitor(SpecialCustomer::kTag);
  }
}
