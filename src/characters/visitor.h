#pragma once

#include <optional>
#include <string_view>

#include "characters/char_direction.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "world/facilities/facility_type.h"

class Facility;
enum class FacilityPlaceType;

/// What rude and special customers share: they walk about a facility without ordering, and the
/// player taps them.
class Visitor : public Component {
 public:
  void ActiveCustomer(bool active) { SetActive(active); }

  /// Takes the place of any walk under way, and of its callback.
  virtual void MoveTo(Vec2 target, Action onArrival) = 0;
  virtual void StopMove() = 0;
  virtual void SetDirection(CharDirection direction) = 0;
  virtual void Touched() = 0;

  /// For a behaviour's routine to await. It never ends if another walk replaces this one. With no
  /// point open it only waits a frame.
  Routine WalkToLookAroundPoint();

  Vec2 Position() const;
  Facility& CurFacility() const;
  /// A waypoint of its facility, or where it stands if there is none of that kind.
  Vec2 PlacePosition(FacilityPlaceType type) const;

  FacilityType curFacilitType = FacilityType::bakery;
  bool entered = false;
};

/// Where visitors to a facility appear; nothing when it cannot have any.
std::optional<Vec2> VisitorSpawnPosition(FacilityType fType);

/// Gives this frame's tap, if any, to the visitor with that collider tag under it. UI in between
/// does not stop it.
void PassTapToVisitor(std::string_view tag);
