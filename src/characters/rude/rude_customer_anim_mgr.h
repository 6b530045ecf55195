#pragma once

#include "characters/figure.h"
#include "characters/rude/rude_customer_catalogue.h"

/// A rude customer's looks: its kind's flip-books, and a wince at each tap.
class RudeCustomerAnimMgr : public Figure {
 public:
  void InitMgr(const RudeCustomerData& data) { rudeCustomerData = &data; }
  void Spawn();
  /// Drops the end callback of what was playing. An animation that the kind lacks ends at once.
  void PlayAnim(RudeCustomerAnimType type, Action endCallback = {});
  void Touched();

  Color touchedTint = Color::White();

 private:
  void TweenTint(Color tint);

  const RudeCustomerData* rudeCustomerData = nullptr;
};
