#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shop/interiors/interior_type.h"
#include "world/facilities/facility_type.h"

// Tables pack several things into one text: '/' separates the items of a list, and '-' joins the
// parts of one value. Each `Parse` gives none for a text of another form.

/// A name with a number: "ing_milk-10", "bakery-5", "sub_invite-180".
struct KeyCount {
  std::string key;
  int count = 0;

  static std::optional<KeyCount> Parse(std::string_view text);
};

/// Furniture at one slot, as rewards, quests and conditions name it: "bakery-table_2-table_mint".
struct InteriorAtPlace {
  FacilityType facilityType{};
  InteriorPlaceType placeType{};
  std::string key;

  static std::optional<InteriorAtPlace> Parse(std::string_view text);
};

/// Furniture for every slot of its kind, as sets, events and the popup store name it:
/// "bakery-table-table_mint".
struct InteriorOfType {
  FacilityType facilityType{};
  InteriorType interiorType{};
  std::string key;

  static std::optional<InteriorOfType> Parse(std::string_view text);
};
