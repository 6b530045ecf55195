#pragma once

#include <vector>

#include "characters/rude/rude_customer_behaviour.h"
#include "engine/graphics/sprite.h"
#include "world/facilities/facility_type.h"
#include "world/wealth/wealth_type.h"

class Animator;
class Wealth;

/// One drop in the thief's bag.
struct StolenGold {
  FacilityType facilityType{};
  WealthType wealthType{};
  int value = 0;
};

/// Runs for any gold on the floor. Kicked out, it drops its loot and vanishes on the spot.
class ThiefRudeCustomerBehavour : public RudeCustomerBehaviour {
 public:
  void Spawn() override;
  void EnterFacility() override { StartRoutine(ProcessSteal()); }
  void KickOut() override;
  void Leave() override;

  /// The vanishing act, hidden until it plays.
  Animator* showUpAnim = nullptr;
  Sprite adSuggestCharThum;

  /// Taken in this visit.
  std::vector<StolenGold> stolenGolds;

 private:
  Routine ProcessSteal();
  Routine ProcessRoaming();
  Routine Snatch(Wealth* drop);
  Routine ProcessEffect();
  void OfferStolenGold() const;

  RoutineHandle roamingCor;
};
