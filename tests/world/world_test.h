#pragma once

#include <string>

#include "shop/interiors/interior_type.h"
#include "support/game_test.h"
#include "world/facilities/facility.h"

/// The bakery scene of a player who is past the tutorials, with ways to furnish it.
class WorldTest : public GameTest {
 protected:
  void Start() { Play("start-settled"); }

  static Facility& Bakery();
  static Facility& Terrace();
  template <class Mgr>
  static Mgr& ManagerOf(Facility& facility) {
    return dynamic_cast<Mgr&>(*facility.facilitySubMgr);
  }

  /// Owns the design and sets it up, without quests or announcements.
  static void Furnish(InteriorPlaceType slot, const std::string& key);
  /// Owns the garden, and brings no first visitor.
  static void OpenGarden();
};
