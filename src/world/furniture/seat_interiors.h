#pragma once

#include <vector>

#include "shop/interiors/interior_type.h"
#include "world/furniture/interior.h"

class SpriteRenderer;
class TakePlace;

/// Furniture with seats, which the facility hands out while it is set up.
class TakePlaceInterior : public BaseInterior {
 public:
  void InitInterior() override;
  void SetFacilityType(FacilityType fType) override;
  void ReleaseInterior() override;
  void SetUpInterior() override;
  const std::vector<TakePlace*>& GetTakePlace() const { return takePlaces; }

  std::vector<TakePlace*> takePlaces;

 protected:
  /// Runs at each set-up, between withdrawing the old seats and offering the new.
  virtual void ArrangeSeats() {}
};

/// The seats of a table that has `count` chairs.
struct TableDetailPosition {
  int count = 0;
  std::vector<TakePlace*> trs;
};

/// A bakery table. It has one seat, or two once its slot's second chair is unlocked; until it is
/// first set up, `takePlaces` holds them all.
class TableInterior : public TakePlaceInterior {
 public:
  InteriorPlaceType interiorPlaceType{};
  std::vector<TableDetailPosition> tableTakePlacePositions;
  // The chairs that come with the unlock; null for one that is always there.
  SpriteRenderer* chairLRdr = nullptr;
  SpriteRenderer* chairRRdr = nullptr;

 private:
  void ArrangeSeats() override;
};

// The garden's furniture with seats.
class G_BenchInterior : public TakePlaceInterior {};
class G_BlInterior : public TakePlaceInterior {};
class G_BrInterior : public TakePlaceInterior {};
class G_CenterInterior : public TakePlaceInterior {};
