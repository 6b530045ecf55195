#pragma once

#include "engine/scene/component.h"

class RudeCustomer;
struct VisitorOffer;

/// The mischief of one kind of rude customer, which calls it at each turn of a visit.
class RudeCustomerBehaviour : public Component {
 public:
  virtual void Init(RudeCustomer& customer) { rudeCustomer = &customer; }
  virtual void Spawn() {}
  virtual void EnterFacility() {}
  /// It must bring the visit to an end.
  virtual void KickOut() {}
  virtual void Leave() {}
  virtual void Leaved() {}

 protected:
  /// Stands and sulks for a moment, then walks out.
  void SulkAndLeave();
  /// Offers the damage back several times over for an ad, unless the player is in the puzzle.
  static void OfferRefund(VisitorOffer offer);
  static int RefundFor(int damage);

  RudeCustomer* rudeCustomer = nullptr;
};
