/*
 * Reads the shop's sections and their offers from the settings table, filling in the optional
 * columns by hand.
 */
#include "shop/screen/shop_layout.h"

#include "core/tables/table.h"

namespace {

void FinishOffer(const TableRow& row, ShopOffer& offer) {
  offer.limit = row.GetOptional<int>("limit");
  offer.days = row.GetOptional<int>("days");
  // Read only when the column is present, so an offer without a season keeps an empty optional.
  if (row.Has("season")) offer.season = row.Get<ThemaEventType>("season");
  offer.specialEvent.shopEventType = row.GetOptional<ShopSpecialEventType>("specialEvent");
}

void FinishSection(const TableRow& row, ShopSection& section) {
  section.offers = row.Rows<ShopOffer>("offers", FinishOffer);
}

}  // namespace

std::vector<ShopSection> LoadShopSections() {
  return TableRow::Open("Setting/ShopSetting").Rows<ShopSection>("sections", FinishSection);
}
