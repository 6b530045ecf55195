#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "shop/interiors/interior_type.h"
#include "world/facilities/facility_type.h"

class BaseInterior;

/// A furniture slot. It holds every design that can stand in it, and shows the one that the saved
/// state names. Once it shows one it is never empty again.
class InteriorPlace : public Component {
 public:
  virtual void InitPlace();
  virtual void SetFacilityType(FacilityType fType);
  virtual void StartGame() { UpdatePlace(); }
  /// Sets the saved design up afresh, even if it stands there already. The key decides nothing.
  virtual void SetUpInterior(const std::string& key);
  /// Changes to the saved design, or redraws it if it stands there already.
  virtual void UpdatePlace();

  BaseInterior* GetInterior(const std::string& key) const;
  void ShowPurchasedEffect(const std::string& key);

  FacilityType facilityType{};
  InteriorPlaceType interiorPlaceType{};
  InteriorType interiorType{};
  std::vector<BaseInterior*> interiors;
  BaseInterior* curInterior = nullptr;

 private:
  BaseInterior* FindSavedInterior() const;
  void Replace(BaseInterior& interior);
};

// The slots that add nothing of their own.
class TablePlace : public InteriorPlace {};
class ShowcasePlace : public InteriorPlace {};
class G_BenchPlace : public InteriorPlace {};

/// The coffee stall's slot. Until there is a stall, a plain table carries the machine.
class G_AwPlace : public InteriorPlace {
 public:
  void SetUpInterior(const std::string& key) override;
  void UpdatePlace() override;

  Node* baseTable = nullptr;
};
