/*
 * Holds what visitors share: a stroll to a random point, the places of their facility, where they
 * appear, and which of them a tap reaches. Places are looked up in the facility that
 * `curFacilitType` names, while the walking itself is left to the subclass's `MoveTo`.
 */
#include "characters/visitor.h"

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "world/facilities/facility.h"
#include "world/facilities/facility_mgr.h"

Routine Visitor::WalkToLookAroundPoint() {
  const LookAroundPoint* point = CurFacility().GetRandomLookAroundPoint();
  if (!point) {
    // Without this wait, a routine that strolls in a loop would spin within one frame for as long
    // as no point is open.
    co_await NextFrame();
    co_return;
  }
  Answer<> arrived;
  MoveTo(point->RandomPosition(), arrived.Receiver());
  co_await arrived;
}

Vec2 Visitor::Position() const { return GetNode().Position(); }

Facility& Visitor::CurFacility() const {
  return *FacilityMgr::Instance()->GetFacility(curFacilitType);
}

Vec2 Visitor::PlacePosition(FacilityPlaceType type) const {
  const FacilityPlace* place = CurFacility().GetFacilityPlace(type);
  return place ? place->Position() : Position();
}

std::optional<Vec2> VisitorSpawnPosition(FacilityType fType) {
  const Facility* facility = FacilityMgr::Instance()->GetFacility(fType);
  const FacilityPlace* spawn =
      facility ? facility->GetFacilityPlace(FacilityPlaceType::spawn) : nullptr;
  if (!spawn) return std::nullopt;
  return spawn->Position();
}

void PassTapToVisitor(std::string_view tag) {
  const std::optional<Vec2> tap = Input::Instance().Tap();
  const Camera* camera = Camera::Main();
  if (!tap || !camera) return;
  if (const Collider* hit = Collider::FirstAt(camera->ScreenToWorldPoint(*tap), tag)) {
    // The tagged collider must sit on the visitor's own node, as `BuildVisitorCollider` places it.
    hit->GetNode().Get<Visitor>()->Touched();
  }
}
