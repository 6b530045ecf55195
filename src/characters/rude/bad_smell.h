#pragma once

#include "characters/rude/rude_customer_behaviour.h"
#include "engine/graphics/sprite.h"

class AnimEffect;
class ParticleEffect;

/// Wanders about in a cloud that drives the customers out, one every few seconds.
class BadSmellRudeCustomerBehavour : public RudeCustomerBehaviour {
 public:
  void Init(RudeCustomer& customer) override;
  void Spawn() override;
  void EnterFacility() override;
  void KickOut() override;
  void Leave() override { StopAllRoutines(); }
  void Leaved() override;

  ParticleEffect* badSmellEffect = nullptr;
  AnimEffect* animEffect = nullptr;
  Sprite adSuggestCharThum;

  /// Customers driven out in this visit.
  int forceKickOutCount = 0;

 private:
  Routine ProcessLookAround();
  Routine ProcessRudeEffect();

  /// Kicked out before it had set off by itself.
  bool isKickOut = false;
};
