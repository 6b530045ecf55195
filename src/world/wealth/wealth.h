#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "world/facilities/facility_type.h"
#include "world/wealth/wealth_type.h"

class Animator;

/// A payment on the floor. It falls from the payer, lies there until it is picked up or stolen, and
/// is then hidden until it is dropped again.
class Wealth : public Component {
 public:
  static constexpr const char* kTag = "wealth";
  static constexpr float kFallSec = 0.5f;

  explicit Wealth(WealthType type) : wealthType(type) {}

  /// Hiding takes it off the floor without paying anyone.
  virtual void ActiveWealth(bool active);
  /// Gives the player its worth. False, and nothing happens, while it falls or once it is gone.
  bool PickWealth();
  virtual void Spawn(Vec2 start, Vec2 landing, int v);
  virtual void SetFacilityType(FacilityType fType) { facilitType = fType; }

  Vec2 ScreenPosition() const;

  const WealthType wealthType;
  Animator* anim = nullptr;
  int value = 0;
  bool moving = false;
  bool isAutoPick = false;
  FacilityType facilitType{};

 protected:
  virtual void Collect() = 0;
  /// Sends one icon to the counter, which climbs by `value` as it lands.
  void FlyToCounter() const;

 private:
  void Land();
};

/// A customer's payment.
class Gold : public Wealth {
 public:
  Gold() : Wealth(WealthType::gold) {}

 private:
  void Collect() override;
};

/// A dropped crystal.
class Crystal : public Wealth {
 public:
  Crystal() : Wealth(WealthType::crystal) {}

 private:
  void Collect() override;
};

/// Dropped follow points.
class Follow : public Wealth {
 public:
  Follow() : Wealth(WealthType::follow) {}

 private:
  void Collect() override;
};
