#pragma once

#include "characters/visitor.h"
#include "characters/walker.h"

class SpecialCustomer;
class SpecialCustomerAnimMgr;
struct SpecialCustomerData;

/// The act of one kind of special customer, which calls it at each turn of a visit.
class SpecialCustomerBehaviour : public Component {
 public:
  virtual void InitBehaviour(SpecialCustomer& customer) { specialCustomer = &customer; }
  virtual void Spawn() {}
  virtual void EnterFacility() {}
  virtual void ExitFacility() {}
  virtual void Touched() {}

 protected:
  SpecialCustomer* specialCustomer = nullptr;
};

/// Special customers keep a brisk pace of their own.
class SpecialCustomerMoveMgr : public Walker {
 private:
  float Speed() const override { return 2; }
};

/// A welcome visitor who walks in, does the act of its behaviour, and goes when that tells it to.
/// One object serves every visit of its kind.
class SpecialCustomer : public Visitor {
 public:
  static constexpr const char* kTag = "special_customer";

  explicit SpecialCustomer(const SpecialCustomerData& data) : specialCustomerData(&data) {}

  void InitCustomer();
  void Spawn(FacilityType fType, Vec2 position);

  void MoveTo(Vec2 target, Action onArrival) override;
  void StopMove() override { moveMgr->StopMove(); }
  void SetDirection(CharDirection direction) override;

  /// Counts until it sets off to leave.
  void Touched() override;
  void Leave();

  const SpecialCustomerData* const specialCustomerData;
  SpecialCustomerAnimMgr* animMgr = nullptr;
  SpecialCustomerMoveMgr* moveMgr = nullptr;
  SpecialCustomerBehaviour* specialCustomerBehaviour = nullptr;

  bool isleaving = false;

 private:
  void EnterFacility();
  void ExitFacility();
};
