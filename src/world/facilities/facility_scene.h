#pragma once

#include <initializer_list>
#include <string>

#include "engine/scene/node.h"
#include "ui_kit/spot.h"
#include "world/facilities/facility.h"

// What the bakery's and the garden's builders share. Positions are world units from the root.

/// For later builders, which add to a facility before the scene wakes.
Facility& BuiltFacility(FacilityType type);

/// A spot of a facility's world canvas, centred on a point of the facility. `size` is in pixels.
kit::Spot WorldSpot(Vec2 position, Vec2 size);

FacilityPlace& BuildWaypoint(Node& facility, std::string name, FacilityPlaceType type,
                             Vec2 position);

/// A spot where customers stop and look, and what must be unlocked for it.
struct LookAroundPlan {
  Vec2 position;
  CharDirection facing;
  UnlockConditionData condition{};
};
void BuildLookAround(Node& facility, std::initializer_list<LookAroundPlan> plans);

/// Holds once the player owns the first design that is offered for the slot.
UnlockConditionData OwnsFirstDesign(InteriorPlaceType slot);

/// Each position gives two landing points, mirrored about the aisle.
void BuildLandingPoints(Facility& facility, std::initializer_list<Vec2> rightHalf);

/// Floor that nobody walks on, whether or not the furniture for it is owned.
void Block(Node& node, Vec2 min, Vec2 max);
/// Blocks the walls and all beyond them, leaving the lane, the doorway and a floor of this extent.
void BlockSurroundings(Node& facility, float halfWidth, float back);
