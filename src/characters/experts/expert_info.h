#pragma once

#include <string>
#include <vector>

#include "characters/effect_detail.h"

struct ExpertData;
struct UserExpertState;

/// An expert's row together with the player's record of it. Each skill derives a kind that turns
/// the row's parameters into numbers and into the lines of the expert screens.
struct ExpertInfo {
  virtual ~ExpertInfo() = default;

  virtual void SetData(const ExpertData* data);
  virtual std::string GetExpertInfoText() const;
  virtual std::string GetActiveEffectInfo() const;
  /// The lines for a level; with `ableToLvUp` they also show the next level's values.
  virtual const std::vector<EffectDetail>& GetEffectDetail(int lv, bool ableToLvUp);

  /// A value followed by what the next level makes of it, highlighted.
  static std::string WithNextValue(const std::string& current, const std::string& next);

  const ExpertData* expertData = nullptr;
  UserExpertState* userExpertState = nullptr;
  std::vector<EffectDetail> effectDetails;
};
