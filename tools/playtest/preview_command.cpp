// Windows that the game builds but that nothing in it opens yet: a script opens them for the tour,
// so that they are proofread before a feature comes to use them. The block popup has no button,
// so it stays until the app ends.

#include "characters/special/special_customer_catalogue.h"
#include "core/popups/popup_mgr.h"
#include "core/text/text_loader.h"
#include "kitchen/puzzle/enter_limit.h"
#include "playtest/command.h"
#include "progression/unlocks/unlock_mgr.h"
#include "shop/products/product_catalogue.h"
#include "shop/screen/shop_mgr.h"
#include "shop/screen/shop_popups.h"

namespace playtest {
namespace {

/// Over an hour, so that the wait shows hours and the price is more than the least.
constexpr int kPreviewWaitSec = 5025;

template <class Found>
Found& Need(Found* found, std::string_view what) {
  if (!found) throw Failure("there is no {} in this scene", what);
  return *found;
}

void PreviewEnterLimit() {
  PopupMgr& popups = Need(PopupMgr::Instance(), "popup");
  popups.OpenPopup(PopupType::enter_limit, MatchGameType::match_baking);
  auto& popup = Need(dynamic_cast<MatchGameEnterLimitPopupCanvas*>(
                         popups.GetBasePopupCanvas(PopupType::enter_limit)),
                     "enter-limit popup");
  popup.matchGamePayEnterBtn->SetData(MatchGameType::match_baking, kPreviewWaitSec);
  popup.StartRoutine(popup.ProcessTimer(kPreviewWaitSec));
}

void PreviewLimitedSale() {
  static const ShopSpecialEventInfo event{.shopEventType = ShopSpecialEventType::add_crystal};
  const ProductData& product =
      Need(ProductLoader::Instance().GetProductData("pack_welcome"), "welcome pack");
  ShopMgr& shop = Need(ShopMgr::Instance(), "shop");
  shop.shopPopupCanvas->OpenShopPopup(ShopPopupType::limited_sale,
                                      {.product = product, .eventInfo = &event}, [](bool) {});
}

void PreviewSpecialCustomer() {
  const auto& specials = SpecialCustomerLoader::Instance().GetSpecialCustomerDatas();
  if (specials.empty()) throw Failure("there is no special customer");
  Need(UnlockMgr::Instance(), "unlock announcement").OpenUnlock(&specials.front());
}

const Command kPreview(
    "preview block|enter_limit|limited_sale|unlock_special_customer",
    [](Session&, const Arguments& arguments) {
      const std::string& screen = arguments.Word(0);
      if (screen == "block") {
        Need(PopupMgr::Instance(), "popup").OpenPopup(PopupType::block, Localized("word_loading"));
      } else if (screen == "enter_limit") {
        PreviewEnterLimit();
      } else if (screen == "limited_sale") {
        PreviewLimitedSale();
      } else if (screen == "unlock_special_customer") {
        PreviewSpecialCustomer();
      } else {
        throw Failure("no preview of {}", screen);
      }
    });

}  // namespace
}  // namespace playtest
