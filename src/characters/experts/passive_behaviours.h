#pragma once

#include "characters/experts/expert.h"

/// Raises what the tip cases give for as long as the expert is on duty.
class GoldPerMinBuffBehaviour : public ExpertBehaviour {
 public:
  void Spawn() override { UpdateGame(); }
  void UpdateGame() override;
  void Release() override { Apply(0); }

 private:
  void Apply(float share);

  /// This expert's share of the bonus in force.
  float applyValue = 0;
};

/// The puzzle expert only stands there.
class MatchGameItemBehaviour : public ExpertBehaviour {};
