#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/record.h"
#include "kitchen/events/thema_event_type.h"
#include "shop/products/product_catalogue.h"
#include "shop/screen/shop_category.h"

/// The kinds of panel that an offer can have. Each is a subclass of `ShopBasePanel`.
NAMED_ENUM(ShopPanelType, plain, gold, crystal, crystal_in_app, crystal_ad, crystal_ad_count,
           ad_ticket, ad_ticket_limit, ingredient_package, booster, booster_cool_time,
           booster_limit_count, booster_in_app, limited_sale, once_sale, day_limited_sale,
           repeat_sale, set_package);

/// One product on a page, and how it is sold.
struct ShopOffer {
  ShopPanelType panel{};
  std::string key;
  /// Of an ingredient package: how many a day.
  int limit = 0;
  /// How long a day-limited sale lasts, or a repeating one stays away.
  int days = 0;
  /// Of a set: it is listed only during this event.
  std::optional<ThemaEventType> season{};
  ShopSpecialEventInfo specialEvent{};

  RECORD_FIELDS(panel, key);
};

/// Some offers under a heading.
struct ShopSection {
  ShopCategory category{};
  /// A text key.
  std::string title;
  /// Small cards, three across, in place of wide ones. They have no room for a package's contents.
  bool tiles = false;
  std::vector<ShopOffer> offers;

  RECORD_FIELDS(category, title, tiles);
};

/// What stands on the shop's pages, from the top.
std::vector<ShopSection> LoadShopSections();
