/*
 * Grants the prize of an event slot and records the claim. The product type picks the loader that
 * receives the prize; after that the slot's ingredients are spent, the slot is marked and the
 * whole set is saved. Slot records are loaded on construction and created when first looked up.
 */
#include "core/player/user_thema_event_loader.h"

#include "characters/customers/customer_catalogue.h"
#include "core/player/user_customer_loader.h"
#include "core/player/user_ingredient_loader.h"
#include "core/player/user_interior_loader.h"
#include "core/player/user_menu_loader.h"
#include "core/save/save_loader.h"
#include "core/save/stored_records.h"
#include "core/tables/packed_value.h"
#include "engine/base/log.h"
#include "kitchen/events/thema_event_catalogue.h"
#include "kitchen/menus/menu_catalogue.h"
#include "progression/unlocks/unlock_mgr.h"
#include "shop/interiors/interior_catalogue.h"
#include "world/facilities/facility_mgr.h"
#include "world/wealth/wealth_mgr.h"

namespace {

void GrantFurniture(const std::string& value) {
  const auto piece = InteriorOfType::Parse(value);
  if (!piece) return;
  const auto places = InteriorLoader::ParseToInteriorPlaceType(piece->interiorType);
  Log::Info("GetReward _iPTypeList.Count {0}", places.size());
  UserInteriorLoader::Instance().AddAtEveryPlace(piece->facilityType, piece->interiorType,
                                                 piece->key);
  // front() below needs at least one place. Without one there is neither a flying picture nor a
  // facility refresh.
  if (places.empty()) return;
  const InteriorProductData* offer = InteriorLoader::Instance().GetInteriorProductData(
      piece->facilityType, places.front(), piece->key);
  if (offer) FlyFollowFromCenter(offer->follow);
  if (auto* facilities = FacilityMgr::Instance()) facilities->UpdateGame();
}

}  // namespace

UserThemaEventLoader::UserThemaEventLoader() {
  LoadRecords(SaveReference::USER_THEMA_SLOT_STATE, userThemaEventSlotDic);
}

UserThemaEventSlot& UserThemaEventLoader::GetUserThemaEventSlot(const std::string& key) {
  // Records never move, so callers may hold this reference while other slots are added.
  if (UserThemaEventSlot* slot = userThemaEventSlotDic.Find(key)) return *slot;
  UserThemaEventSlot& slot = userThemaEventSlotDic.Add({key});
  SaveSlot();
  return slot;
}

// Sets rewarded but does not read it, so a second call would grant and spend again.
void UserThemaEventLoader::GetReward(const ThemaEventSlotData& sData, UserThemaEventSlot& uSlot) {
  switch (sData.productType) {
    case EventProductType::customer:
      UserCustomerLoader::Instance().AddCustomer(sData.value, true, true);
      AnnounceUnlock(CustomerLoader::Instance().GetCustomerData(sData.value));
      break;
    case EventProductType::menu:
      UserMenuLoader::Instance().AddMenu(sData.value);
      AnnounceUnlock(MenuLoader::Instance().GetMenuData(sData.value));
      break;
    case EventProductType::interior: GrantFurniture(sData.value); break;
  }
  UserIngredientLoader::Instance().SpendAll(sData.unlockIngredients);
  // uSlot must come from GetUserThemaEventSlot: SaveSlot writes the set, so a mark on a copy would
  // be lost.
  uSlot.rewarded = true;
  SaveSlot();
}

void UserThemaEventLoader::SaveSlot() {
  SaveRecords(SaveReference::USER_THEMA_SLOT_STATE, userThemaEventSlotDic);
}
