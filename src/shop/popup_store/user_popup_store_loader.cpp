/*
 * Grants a bought product by passing its key on to the player's menus or furniture. It neither
 * tests nor takes a price, so payment must be settled before the call.
 */
#include "shop/popup_store/user_popup_store_loader.h"

#include "core/player/user_interior_loader.h"
#include "core/player/user_menu_loader.h"
#include "core/tables/packed_value.h"
#include "shop/popup_store/popup_store_catalogue.h"

void UserPopupStoreLoader::PurchaseProduct(const PopupStoreProductData& product) {
  if (product.category == ProductCategory::menu) {
    UserMenuLoader::Instance().AddMenu(product.info);
  } else if (product.category == ProductCategory::interior) {
    // A key that does not parse as furniture grants nothing.
    if (const auto piece = InteriorOfType::Parse(product.info)) {
      UserInteriorLoader::Instance().AddAtEveryPlace(piece->facilityType, piece->interiorType,
                                                     piece->key);
    }
  }
}
