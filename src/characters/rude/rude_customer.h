#pragma once

#include "characters/visitor.h"

class RudeCustomerAnimMgr;
class RudeCustomerBehaviour;
class RudeCustomerStateCanvas;
class Walker;
struct RudeCustomerData;

/// A nuisance who walks in, makes the mischief of its behaviour, and goes when it has had enough or
/// the player has tapped it out. One object serves every visit of its kind.
class RudeCustomer : public Visitor {
 public:
  static constexpr const char* kTag = "rude_customer";

  explicit RudeCustomer(const RudeCustomerData& data) : rudeCustomerData(&data) {}

  void InitCustomer();
  void Spawn(FacilityType fType, Vec2 position);

  void MoveTo(Vec2 target, Action onArrival) override;
  /// Stops short: `wayPointDistance` is the squared distance that counts as there.
  void MoveTo(Vec2 target, float wayPointDistance, Action onArrival);
  void StopMove() override;
  void SetDirection(CharDirection direction) override;

  /// Counts once it has entered, also on its way out.
  void Touched() override;
  /// Drives it away, once a visit. How it goes is up to its behaviour.
  void KickOut();
  virtual void Leave();
  /// Walks to the entrance, where the visit ends.
  void WalkOut();
  /// Ends the visit on the spot.
  void Leaved();

  const RudeCustomerData* const rudeCustomerData;
  RudeCustomerAnimMgr* animMgr = nullptr;
  Walker* moveMgr = nullptr;
  RudeCustomerBehaviour* rudeCustomerBehaviour = nullptr;
  RudeCustomerStateCanvas* rudeCustomerStateCanvas = nullptr;

  // Either can come first, or alone.
  bool leaving = false;
  bool kicked = false;

 private:
  void EnterFacility();
};

/// For a kind whose behaviour makes its own way out.
class RudeDisappearCustomer : public RudeCustomer {
 public:
  using RudeCustomer::RudeCustomer;

  void Leave() override;
};
