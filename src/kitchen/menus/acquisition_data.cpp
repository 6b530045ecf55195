/*
 * Turns a source's type and name into an icon, a text and a jump to the matching screen. The same
 * `value` serves as the icon's key, as the stem of a text key and as the name of an enum constant,
 * so it must be spelled alike in all three places.
 */
#include "kitchen/menus/acquisition_data.h"

#include "core/popups/popup_mgr.h"
#include "core/text/text_loader.h"
#include "kitchen/events/thema_event_mgr.h"
#include "shop/popup_store/popup_store.h"
#include "shop/screen/shop_mgr.h"
#include "world/wealth/currency_catalogue.h"

Sprite AcquisitionData::GetIcon() const {
  const CurrencyLoader& currencies = CurrencyLoader::Instance();
  switch (type) {
    case AcquisitionType::normal: break;
    case AcquisitionType::reward_event: return currencies.GetIcon(Currency::daily_reward, value);
    case AcquisitionType::set_package: return currencies.GetIcon(Currency::set_package, value);
    case AcquisitionType::thema_event: return currencies.GetIcon(Currency::thema_event, value);
    case AcquisitionType::popup_store: return currencies.GetIcon(Currency::popup_store, value);
  }
  // Reached by `normal`, which breaks out of the switch and gets an empty sprite.
  return {};
}

std::string AcquisitionData::GetText() const {
  switch (type) {
    case AcquisitionType::normal: break;
    case AcquisitionType::reward_event: return Localized("word_daily_reward");
    // The suffix depends on the type: a `value` of "spring" looks up "spring_name" for a set,
    // "spring_event" for an event and "spring_title" for a store.
    case AcquisitionType::set_package: return Localized(value + "_name");
    case AcquisitionType::thema_event: return Localized(value + "_event");
    case AcquisitionType::popup_store: return Localized(value + "_title");
  }
  return "";
}

void AcquisitionData::GoTo() const {
  switch (type) {
    case AcquisitionType::normal: break;
    // Opens no screen; the player just gets a message.
    case AcquisitionType::reward_event: ShowToast("message_dailiy_reward"); break;
    case AcquisitionType::set_package:
      // A name that matches no constant opens nothing, as in the two cases below.
      if (const auto set = ParseEnum<SetPackageKey>(value)) {
        ShopMgr::Instance()->OpenSetPackage(*set);
      }
      break;
    case AcquisitionType::thema_event:
      if (const auto event = ParseEnum<ThemaEventType>(value)) {
        ThemaEventMgr::Instance()->OpenThemaEvent(*event);
      }
      break;
    case AcquisitionType::popup_store:
      if (const auto store = ParseEnum<PopupStoreType>(value)) {
        PopupStoreMgr::Instance()->OpenPopupStore(*store);
      }
      break;
  }
}
