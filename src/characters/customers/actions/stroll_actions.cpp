/*
 * Moves a customer about on foot, either between a few pauses within one facility or on a walk
 * that ends in a handover to the garden.
 */
#include "characters/customers/actions/stroll_actions.h"

#include "characters/customers/customer.h"
#include "characters/customers/customer_anim_mgr.h"
#include "engine/base/random.h"
#include "world/facilities/facility.h"
#include "world/facilities/facility_mgr.h"
#include "world/garden/garden_mgr.h"

namespace {

constexpr int kFewestStops = 2;
constexpr int kMostStops = 3;

}  // namespace

Routine CustomerLookAroundAction::ProcessLookAround(BehaveType next) {
  // The upper bound is exclusive for whole numbers, so the draw is 2 or 3.
  for (int stops = Random::Range(kFewestStops, kMostStops + 1); stops > 0; --stops) {
    const LookAroundPoint* point = customer->CurFacility().GetRandomLookAroundPoint();
    // A stop without a point is used up with no walk or wait, so the loop still ends and the next
    // step is sent.
    if (!point) continue;

    const Answer<> arrived;
    customer->MoveTo(point->RandomPosition(), arrived.Receiver());
    co_await arrived;
    customer->animMgr->PlayAnim(CustomerAnimType::idle);
    customer->SetDirection(point->charDirection);
    co_await Seconds(static_cast<float>(point->RandomWaitSec()));
  }
  customer->NextBehave(next);
}

void CustomerMoveToFacilityAction::MoveTo(FacilityType fType, Vec2 position) {
  customer->MoveTo(position, [this, fType] {
    const Facility* facility = FacilityMgr::Instance()->GetFacility(fType);
    auto* garden = facility ? dynamic_cast<GardenMgr*>(facility->facilitySubMgr) : nullptr;
    if (garden) garden->EnterFacilityFrom(FacilityType::bakery, *customer);
  });
}
