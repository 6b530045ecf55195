#pragma once

#include "characters/special/special_customer.h"
#include "engine/graphics/sprite.h"

class SoundEffect;

/// Strolls about and drops gold at each tap, for as long as it takes the player to use them all up.
/// At the door it offers twice that gold for an ad.
class TouchGoldSpawnSpecialCustomerBehaviour : public SpecialCustomerBehaviour {
 public:
  void InitBehaviour(SpecialCustomer& customer) override;
  void Spawn() override;
  void EnterFacility() override;
  void ExitFacility() override;
  void Touched() override;

  Sprite adSuggestCharThum;
  Sprite adSuggestBgThum;
  SoundEffect* soundEffect = nullptr;
  Node* ableToTouchIcon = nullptr;

  bool readyToTouch = false;

 private:
  void SetReadyToTouch(bool ready);
  Routine ProcessStroll();

  /// What one tap drops.
  int maxValueGold = 0;
  int totalGold = 0;
  /// The taps that are left after the next one.
  int maxTouch = 0;
};
