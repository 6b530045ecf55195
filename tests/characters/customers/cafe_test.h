/*
 * Gives the customer tests their common steps: invite somebody, let the game run until a state is
 * reached, and read what lies on the floor. The helpers go through the game's own managers, so a
 * scene must have been started before they are called. Waiting is done by running the game, which
 * means that everybody else in the scene moves on as well.
 */
#pragma once

#include <gmock/gmock.h>

#include "characters/customers/customer.h"
#include "characters/customers/customer_mgr.h"
#include "engine/base/clocks.h"
#include "support/game_test.h"
#include "world/facilities/facility.h"
#include "world/facilities/facility_mgr.h"
#include "world/wealth/wealth_mgr.h"

/// The real bakery scene, for following customers through it.
class CafeTest : public GameTest {
 protected:
  static Facility& Cafe(FacilityType type = FacilityType::bakery) {
    return *FacilityMgr::Instance()->GetFacility(type);
  }

  // Takes the newest entry of curCustomers as the one just invited, so a new customer must be put
  // at the end of that list.
  static Customer& Invite(const std::string& key, FacilityType type = FacilityType::bakery) {
    EXPECT_TRUE(Cafe(type).Invite(key));
    return *CustomerMgr::Instance()->curCustomers.back();
  }

  [[nodiscard]] bool Reaches(const Customer& customer, CustomerState state, double seconds = 60) {
    return RunUntil([&] { return customer.customerState == state; }, seconds);
  }
  // Counts game time from the call, not from the moment the customer entered its present state.
  double SecondsUntil(const Customer& customer, CustomerState state) {
    const double start = GameTime::Now();
    EXPECT_TRUE(Reaches(customer, state));
    return GameTime::Now() - start;
  }
  [[nodiscard]] bool IsGoneSoon(const Customer& customer) {
    return RunUntil([&] { return !customer.IsShown(); }, 90);
  }

  // Values come in the order of Drops(), so a test that compares lists depends on that order too.
  static std::vector<int> OnTheFloor(WealthType type = WealthType::gold) {
    std::vector<int> values;
    for (const Wealth* drop : WealthMgr::Instance()->Drops()) {
      if (drop->wealthType == type) values.push_back(drop->value);
    }
    return values;
  }
};
