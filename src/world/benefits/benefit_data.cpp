/*
 * Holds a benefit's value as the text from the table and turns it into a number or a shop label on
 * request. ReadBenefitColumns checks each text as it is read, so a bad number is reported with its
 * row and not first met in GetValue.
 */
#include "world/benefits/benefit_data.h"

#include "core/tables/table.h"
#include "core/text/decimal_text.h"
#include "core/text/number_loader.h"
#include "core/text/text_loader.h"
#include "engine/base/saturate.h"
#include "engine/base/strings.h"
#include "world/wealth/currency_catalogue.h"

void BenefitData::SetBenefit(BenefitType type, std::string value) {
  benefitType = type;
  benefitValue = std::move(value);
}

float BenefitData::GetValue() const { return NumberLoader::FloatParse(benefitValue); }

std::string BenefitData::GetValueToString() const {
  const float value = GetValue();
  switch (benefitType) {
    case BenefitType::add_pay_tip:
    // These are flat additions, hence the plus sign: 5 becomes "+5".
    case BenefitType::add_min_per_gold: return "+" + DecimalText(value);
    case BenefitType::max_tip_capacity:
    case BenefitType::max_tip_capacity_garden:
    // Whole amounts drop their fraction before they are formatted, so 300.9 is shown as 300.
    case BenefitType::add_take_place: return CurrencyLoader::ConvertPrice(TruncateToInt(value));
    case BenefitType::auto_visit_per_min_garden:
      return Format(Localized("per_min_count_customer"), DecimalText(value));
    // A new benefit type is shown as a percentage unless it gets a case above.
    default: return DecimalText(value) + "%";
  }
}

std::string BenefitData::GetBenefitTitle() const { return Localized(NameOf(benefitType)); }

std::vector<BenefitData> ReadBenefitColumns(const TableRow& row) {
  std::vector<BenefitData> benefits;
  for (const auto& [type, value] :
       row.GetPairs<BenefitType, std::string>("benefitTypes", "benefitValues")) {
    if (!ParseFloat(value)) row.Fail("benefitValues", fmt::format("\"{}\" is not a number", value));
    benefits.push_back({type, value});
  }
  return benefits;
}
