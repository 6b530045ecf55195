#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "core/save/stored_form.h"
#include "engine/scene/singleton.h"
#include "shop/interiors/interior_type.h"
#include "world/facilities/facility_type.h"

struct InteriorProductData;

/// One piece of furniture at one slot: the same design at another slot is another record.
struct UserInteriorState {
  std::string key;
  FacilityType facilityType{};
  InteriorPlaceType placeType{};
  InteriorType interiorType{};
  bool setup = false;
  bool own = false;

  using Key = std::pair<InteriorPlaceType, std::string>;
  struct Hash {
    std::size_t operator()(const Key& id) const {
      return std::hash<std::string>()(id.second) + static_cast<std::size_t>(id.first);
    }
  };
  Key Id() const { return {placeType, key}; }

  RECORD_FIELDS(key, facilityType, placeType, interiorType, own, setup);
  static constexpr StoredForm kStoredForm{.identity = {"key", "facilityType", "placeType"},
                                          .copied = "interiorType"};
};

/// Which furniture the player owns at each slot and which piece stands there, with the follow
/// points and the count of all that is owned.
class UserInteriorLoader : public Singleton<UserInteriorLoader> {
 public:
  UserInteriorLoader();

  void Init();
  /// Furnishes a new player's bakery.
  void InitData();

  /// Finds or creates the record; null for a key that the catalogue lacks.
  UserInteriorState* GetUserInteriorState(FacilityType f, InteriorPlaceType p,
                                          const std::string& key);
  bool CheckOwnInterior(FacilityType f, InteriorPlaceType p, const std::string& key);
  bool CheckOwnInterior(const InteriorProductData& productData);
  bool CheckSetUpInterior(FacilityType f, InteriorPlaceType p, const std::string& key);

  UserInteriorState* GetSetUpInteriorState(FacilityType f, InteriorPlaceType p);
  std::vector<UserInteriorState*> GetSetUpInteriorState();
  std::vector<UserInteriorState*> GetOwnInteriorState();

  /// Puts the piece in place of the one at its slot. Ownership is the caller's business.
  void SetUpInterior(FacilityType f, InteriorPlaceType p, const std::string& key);
  /// The same, and refreshes the tips.
  void SetUpInterior(UserInteriorState& state);

  /// Buys the piece without setting it up; null when it was already owned.
  UserInteriorState* AddUserInterior(UserInteriorState& state);
  UserInteriorState* AddUserInterior(FacilityType f, InteriorPlaceType p, const std::string& key);
  /// Only marks the piece owned: no quest, event or announcement.
  UserInteriorState* AddUserInterior(const InteriorProductData& productData);
  /// Buys a design for every slot of its kind and sets it up there, as sets and events do.
  void AddAtEveryPlace(FacilityType f, InteriorType type, const std::string& key);

  /// True only at the moment when the slot's second chair unlocks.
  bool CheckChairUnlock(InteriorPlaceType p);

  const std::vector<UserInteriorState*>& GetJustPurchasedList() const { return justPurchasedList; }
  void AddJustPurchasedList(UserInteriorState& state);
  void ClearJustPurchasedList() { justPurchasedList.clear(); }

  void UpdateFollow();
  void UpdateOwnInteriorCount();
  int GetFollow() const { return interiorFollow; }
  int GetOwnInteriorCount() const { return ownCount; }

 private:
  bool PutInPlace(UserInteriorState& state);
  void MarkOwned(UserInteriorState& state);

  std::vector<UserInteriorState*> justPurchasedList;
  int ownCount = 0;
  int interiorFollow = 0;
};
