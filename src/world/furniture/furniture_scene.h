#pragma once

#include "engine/scene/node.h"
#include "shop/interiors/interior_catalogue.h"
#include "world/furniture/interior_place.h"

/// Gives a slot every design that the tables have for it.
void FillSlot(InteriorPlace& place, FacilityType fType, InteriorPlaceType placeType);

/// A furniture slot of a facility, named after its type.
template <class Place = InteriorPlace>
Place& BuildSlot(Node& facility, FacilityType fType, InteriorPlaceType placeType, Vec2 position) {
  auto& place = facility.AddChild(NameOf(placeType), position).Add<Place>();
  FillSlot(place, fType, placeType);
  return place;
}
