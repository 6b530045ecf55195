#pragma once

#include <string>
#include <vector>

#include "engine/base/named_enum.h"

class TableRow;

/// What furniture and sets improve. A name is also the text key of the benefit's title.
/// `multi_fast_eat`, `multi_fast_move` and `add_take_place` have no effect.
NAMED_ENUM(BenefitType, multi_pay_tip, add_pay_tip, multi_min_per_gold, add_min_per_gold,
           multi_fast_eat, multi_fast_move, max_tip_capacity, max_tip_capacity_garden,
           add_take_place, cm_make_spd, auto_visit_per_min_garden);

/// One benefit of a piece of furniture or of a complete set.
struct BenefitData {
  BenefitType benefitType{};
  std::string benefitValue;

  void SetBenefit(BenefitType type, std::string value);
  float GetValue() const;
  /// As the shop shows it: "+5", "12.5%", "300".
  std::string GetValueToString() const;
  std::string GetBenefitTitle() const;
};

/// Reads the parallel columns "benefitTypes" and "benefitValues".
std::vector<BenefitData> ReadBenefitColumns(const TableRow& row);
