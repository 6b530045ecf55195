/*
 * Passes a piece's life cycle on to its seats. For tables, the chair unlock decides which seats
 * takePlaces holds, so later calls reach only the seats in use.
 */
#include "world/furniture/seat_interiors.h"

#include "engine/graphics/sprite_renderer.h"
#include "shop/interiors/interior_catalogue.h"
#include "world/furniture/take_place.h"

void TakePlaceInterior::InitInterior() {
  BaseInterior::InitInterior();
  for (TakePlace* seat : takePlaces) seat->Init();
}

void TakePlaceInterior::SetFacilityType(FacilityType fType) {
  for (TakePlace* seat : takePlaces) seat->SetFacilityType(fType);
}

void TakePlaceInterior::ReleaseInterior() {
  BaseInterior::ReleaseInterior();
  for (TakePlace* seat : takePlaces) seat->ReleaseInterior();
}

void TakePlaceInterior::SetUpInterior() {
  BaseInterior::SetUpInterior();
  // Release comes before ArrangeSeats, which may drop a seat from the list and so put it out of
  // reach.
  for (TakePlace* seat : takePlaces) seat->ReleaseInterior();
  ArrangeSeats();
  for (TakePlace* seat : takePlaces) seat->SetUpInterior();
}

void TableInterior::ArrangeSeats() {
  const ChairUnlockInfo* chair = InteriorLoader::Instance().GetChairUnlockInfo(interiorPlaceType);
  // A table without unlock data counts as locked: it keeps one seat and hides the stored chair.
  const bool unlocked = chair && chair->CheckChairUnlock();
  for (SpriteRenderer* picture : {chairLRdr, chairRRdr}) {
    if (picture) picture->SetActive(unlocked);
  }
  for (const TableDetailPosition& seats : tableTakePlacePositions) {
    if (seats.count == (unlocked ? 2 : 1)) takePlaces = seats.trs;
  }
}
