#pragma once

#include "characters/char_direction.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "world/facilities/facility_type.h"

class Customer;
class ObjectWithTakePlace;

/// Where a waiter stands to serve a seat.
class ServingPlace : public Component {
 public:
  Vec2 Position() const;

  CharDirection dir{};
};

/// A seat for one customer. Its facility hands it out only while its furniture is set up.
class TakePlace : public Component {
 public:
  /// Where the sitter's feet go.
  Vec2 Position() const;

  virtual void Init();
  virtual void SetFacilityType(FacilityType fType) { curFacilityType = fType; }
  virtual void SetUpInterior();
  /// Withdraws the seat, and sends its customer away.
  virtual void ReleaseInterior();
  virtual void Taken(Customer& sitter);
  virtual void TakeOff();

  /// From the moment when a customer sets off for it.
  bool taken = false;
  Customer* customer = nullptr;
  /// The seat's own node, unless another is given.
  Node* centerTr = nullptr;
  CharDirection direction{};
  FacilityType curFacilityType{};
  // Only table seats have these.
  ObjectWithTakePlace* objWithTakePlace = nullptr;
  ServingPlace* servingPlace = nullptr;
};

/// A seat at a table, which keeps its plate in step.
class TableTakePlace : public TakePlace {
 public:
  void Init() override;
  void Taken(Customer& sitter) override;
  void TakeOff() override;
};

/// A seat in the garden, where there are no plates.
class GardenTakePlace : public TakePlace {};
