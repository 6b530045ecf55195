/*
 * Fills in the contents line of an info window from a text looked up by the habit's name, adding
 * the value where the habit has one to show.
 */
#include "characters/customers/customer_action_info.h"

#include "characters/effect_detail.h"
#include "core/text/text_loader.h"
#include "engine/base/strings.h"

void CustomerActionInfo::SetEffectDetail(EffectDetail& detail, const std::string& value) const {
  // The habit many_tip, for example, reads the text "many_tip_info".
  const std::string key = std::string(NameOf(actionType)) + "_info";
  switch (actionType) {
    case CustomerActionType::normal: detail.contents = Localized("word_none"); break;
    case CustomerActionType::pay_crystal:
    case CustomerActionType::pay_follow:
    case CustomerActionType::always_take_away: detail.contents = Localized(key); break;
    default: detail.contents = Format(Localized(key), value);
  }
}
