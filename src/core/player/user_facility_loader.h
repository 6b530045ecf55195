#pragma once

#include "core/save/stored_form.h"
#include "engine/scene/singleton.h"
#include "world/facilities/facility_type.h"

/// Whether the player owns one of the two cafés.
struct UserFacilityState {
  FacilityType facilityType{};
  bool own = false;

  FacilityType Id() const { return facilityType; }

  RECORD_FIELDS(facilityType, own);
  static constexpr StoredForm kStoredForm{.identity = {"facilityType"}};
};

/// Which of the two facilities the player owns.
class UserFacilityLoader : public Singleton<UserFacilityLoader> {
 public:
  /// Hands over the recipes, menus and customers of owned facilities that the player still lacks:
  /// the game may have been closed while the announcement that grants them was open.
  void Init();

  UserFacilityState& GetUserFacilityState(FacilityType fType);
  bool CheckActiveFacility(FacilityType fType);

  /// False when already owned. With `effect` the view goes to the garden and announces it, and the
  /// facility's rewards follow the announcement.
  bool AddFacility(FacilityType fType, bool effect);

 private:
  void Announce(FacilityType fType);
  void GrantFacilityRewards(FacilityType fType);
};
