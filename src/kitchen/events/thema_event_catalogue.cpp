/*
 * Loads the seasonal events and their prize slots, and answers questions about them. The loader's
 * constructor has ThemaEventSetting read both tables, joining each event with its look and each
 * slot with its ingredients and picture. Later calls search those lists, and the slots combine
 * them with the player's claims and ingredients to tell whether a prize can be taken.
 */
#include "kitchen/events/thema_event_catalogue.h"

#include <algorithm>

#include "characters/customers/customer_catalogue.h"
#include "core/player/user_ingredient_loader.h"
#include "core/player/user_thema_event_loader.h"
#include "core/tables/packed_value.h"
#include "core/tables/table.h"
#include "core/text/text_loader.h"
#include "core/time/time_mgr.h"
#include "kitchen/menus/menu_catalogue.h"
#include "shop/interiors/interior_catalogue.h"

namespace {

void ReadLook(const TableRow& look, ThemaEventData& event) {
  event.icon = look.Get<Sprite>("icon");
  event.pbSprite = look.Get<Sprite>("pbSprite");
  event.canvasBgSprite = look.Get<Sprite>("canvasBgSprite");
  event.normalMeterial = look.Get<Color>("normalMeterial");
  event.outlineMeterial = look.Get<Color>("outlineMeterial");
  event.contentsBgColor = look.Get<Color>("contentsBgColor");
  event.rewardPanelColor = look.Get<Color>("rewardPanelColor");
  event.productPanelColor = look.Get<Color>("productPanelColor");
}

void ReadSlot(const TableRow& row, ThemaEventSlotData& slot) {
  // Claims are looked up by key, so two slots with the same key would be claimed together.
  row.RequireUnique("key");
  for (const std::string column : {"ing_0", "ing_1", "ing_2"}) {
    // A slot may name up to three ingredients, each with its amount in a second column, as ing_0
    // with ing_0_v. Absent columns are skipped.
    if (!row.Has(column)) continue;
    slot.unlockIngredients.push_back({row.Get<std::string>(column), row.Get<int>(column + "_v")});
  }
  // Needs productType and value to be read already.
  slot.thum = ThemaEventSetting::GetValueThum(slot.productType, slot.value);
}

bool IsClaimed(const ThemaEventSlotData& slot) {
  return UserThemaEventLoader::Instance().GetUserThemaEventSlot(slot.key).rewarded;
}

}  // namespace

bool ThemaEventSlotData::CheckAbleToGetReward() const {
  if (IsClaimed(*this)) return false;
  for (const ThemaEventSlotData* other :
       ThemaEventLoader::Instance().GetThemaEventSlotDatas(type)) {
    // Only a strictly lower order blocks. With 1 and 2 claimed, 3 is open and 4 waits for 3, while
    // two slots of equal order do not hold each other up.
    if (other->order < order && !IsClaimed(*other)) return false;
  }
  // Ingredients are asked for only when the slot is not a reward.
  return slotType == EventSlotType::reward ||
         UserIngredientLoader::Instance().HasAll(unlockIngredients);
}

std::string ThemaEventSlotData::GetValueName() const {
  if (productType != EventProductType::interior) return Localized(value + "_name");
  const auto piece = InteriorOfType::Parse(value);
  // A value that does not parse as furniture gives an empty name.
  return piece ? Localized(NameOf(piece->interiorType)) : "";
}

void ThemaEventSetting::LoadData() {
  const TableRow looks = TableRow::Open("Setting/ThemaEventSetting").Child("looks");
  themaEventDatas = ReadTable<ThemaEventData>(
      "Json/ThemaEventData", [&](const TableRow& row, ThemaEventData& event) {
        event.unlockData = ReadConditionColumns(row, "unlockType", "unlockValue");
        // The looks live in a separate setting, under the name of the event's type, so the type
        // must be known before this.
        ReadLook(looks.Child(NameOf(event.type)), event);
      });
  themaEventSlotDatas = ReadTable<ThemaEventSlotData>("Json/ThemaEventSlotData", ReadSlot);
  // Sorted once here so that lookups need not sort. Slots of equal order keep their order in the
  // table.
  std::ranges::stable_sort(themaEventSlotDatas, {}, &ThemaEventSlotData::order);
}

// Goes to the catalogue that matches the product type, since the value is a key with a different
// meaning in each.
Sprite ThemaEventSetting::GetValueThum(EventProductType productType, const std::string& value) {
  switch (productType) {
    case EventProductType::interior:
      return ThumOf(InteriorLoader::Instance().GetInteriorData(value));
    case EventProductType::menu: return ThumOf(MenuLoader::Instance().GetMenuData(value));
    case EventProductType::customer:
      return ThumOf(CustomerLoader::Instance().GetCustomerData(value));
  }
  return {};
}

ThemaEventLoader::ThemaEventLoader() { themaEventSetting.LoadData(); }

// Null when the type has no row. The announcement holds on to the pointer, so the list must not be
// reloaded or resized while the loader is in use.
const ThemaEventData* ThemaEventLoader::GetThemaEventData(ThemaEventType type) const {
  return FindRow(themaEventSetting.themaEventDatas, &ThemaEventData::type, type);
}

std::vector<const ThemaEventSlotData*> ThemaEventLoader::GetThemaEventSlotDatas(
    ThemaEventType type) const {
  return FindRows(themaEventSetting.themaEventSlotDatas, &ThemaEventSlotData::type, type);
}

// Looks at the dates alone and not at the unlock condition. An event without a row is never in
// season.
bool ThemaEventLoader::CheckEventSeason(ThemaEventType type) const {
  const ThemaEventData* event = GetThemaEventData(type);
  return event &&
         TimeMgr::Instance().CheckSeason(event->startDate, event->endDate, event->annually);
}
