#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "shop/interiors/interior_type.h"
#include "world/areas/area_type.h"
#include "world/facilities/facility_place.h"
#include "world/facilities/facility_type.h"

class Customer;
class FacilitySubMgr;
class InteriorPlace;
class TakePlace;

/// The base of a facility's canvas in the world, which carries its labels. Its centre is the
/// facility's root, and 100 of its pixels are a world unit.
class FacilityWorldCanvas : public Component {
 public:
  virtual void Init() {}
  virtual void StartGame() {}
  virtual void StartSwitch(AreaType) {}
  virtual void FinishSwitch(AreaType) {}
  virtual void UpdateCanvas() {}
};

/// One café with all that lies in it: its manager, furniture slots, seats and waypoints. Reach it
/// through `FacilityMgr::GetFacility`.
class Facility : public Component {
 public:
  Facility(FacilityType type, AreaType area) : facilityType(type), areaType(area) {}

  virtual void Init();
  virtual void StartGame();
  virtual void StartSwitch(AreaType aType);
  virtual void FinishSwitch(AreaType aType);
  virtual void ActiveFacility(bool active) { SetActive(active); }
  virtual void UpdateFacility();
  void AddedFacility();

  // Furniture.
  virtual InteriorPlace* GetInteriorPlace(InteriorPlaceType pType) const;
  /// Sets the slot's saved piece up afresh, which sends away whoever sits there.
  virtual void SetUpInterior(InteriorPlaceType pType, const std::string& key);
  virtual void UpdateFacility(InteriorPlaceType pType);
  /// Bounces what was just bought for this facility, and forgets the other facility's too.
  virtual void ShowPurchasedEffect();

  // Waypoints. Null when the facility has none of that kind.
  virtual FacilityPlace* GetFacilityPlace(FacilityPlaceType type) const;
  const LookAroundPoint* GetRandomLookAroundPoint() const;

  // Seats.
  virtual void AddTakePlace(TakePlace& seat);
  virtual void RemoveTakePlace(TakePlace& seat);
  /// A random free seat, or null.
  virtual TakePlace* GetTakePlace() const;
  const std::vector<TakePlace*>& GetTakePlaces() const { return takePlaces; }

  // Customers.
  virtual bool Invite(const std::string& key);
  void TakeOffPlace(Customer& customer);
  virtual void Leave(Customer& customer);

  const FacilityType facilityType;
  const AreaType areaType;
  /// Found by `Init`.
  FacilitySubMgr* facilitySubMgr = nullptr;
  FacilityWorldCanvas* worldCanvas = nullptr;
  std::vector<WealthDropPosition*> wealthDropPositions;

 private:
  std::vector<InteriorPlace*> interiorPlaces;
  std::vector<FacilityPlace*> facilityPlaces;
  std::vector<TakePlace*> takePlaces;
};

/// The facility that stays hidden until it is bought.
class Garden : public Facility {
 public:
  Garden() : Facility(FacilityType::garden, AreaType::garden) {}

  using Facility::UpdateFacility;
  void UpdateFacility() override;
};
