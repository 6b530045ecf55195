/*
 * Checks the shipped product table against the shop's layout, then buys every listed offer and
 * compares the player's holdings before and after. Own takes a snapshot by name, AddGoods works
 * out from the product row what should be added, and BuyAndCheck subtracts the price, performs the
 * purchase and compares the two maps. The names tie these together: a category, ingredient, set or
 * booster must have the same key in the snapshot as in the expectation.
 */
#include <map>

#include "core/player/user_ingredient_loader.h"
#include "core/player/user_set_package_loader.h"
#include "core/player/user_subscription_loader.h"
#include "core/tables/packed_value.h"
#include "engine/base/strings.h"
#include "engine/ui/label.h"
#include "kitchen/events/thema_event_catalogue.h"
#include "kitchen/ingredients/ingredient_catalogue.h"
#include "shop/screen/shop_layout.h"
#include "shop/set_packages/set_package_catalogue.h"
#include "shop/shop_test.h"

namespace {

/// Everything that a product can take or give, by name.
using Holdings = std::map<std::string, int>;

class ShippedProducts : public ShopTest {
 protected:
  /// A booster's time runs off while the test goes on, so it is counted in started minutes.
  static int Minutes(int seconds) { return (seconds + 59) / 60; }

  // Lists holdings at zero too, because AddGoods and BuyAndCheck look names up with at(), which
  // throws for a name that is absent.
  static Holdings Own() {
    Holdings own{
        {"gold", Purse().gold}, {"crystal", Purse().crystal}, {"ad_ticket", Purse().adTicket}};
    for (const IngredientData& row : IngredientLoader::Instance().GetIngredientDatas()) {
      own[row.key] = UserIngredientLoader::Instance().GetUserIngredientState(row.key).count;
    }
    for (const SetPackageKey set : EnumValues<SetPackageKey>()) {
      own[NameOf(set)] = UserSetPackageLoader::Instance().GetOwnElementCount(set);
    }
    for (const SubscriptionCategory kind : EnumValues<SubscriptionCategory>()) {
      // Rounding up absorbs the time spent on a purchase: 180 seconds and the 179 left a moment
      // later both count as 3 minutes.
      own[NameOf(kind)] =
          Minutes(UserSubscriptionLoader::Instance().CheckSubscript(kind).remainTimeSec);
    }
    return own;
  }

  // A package calls this again for each of its lines, so its goods add up in the same map as those
  // of a single product.
  static void AddGoods(Holdings& own, ProductCategory category, const std::string& value) {
    // Values such as a plain number hold no pair; the empty one stands in and is not read by the
    // cases that use the value itself.
    const KeyCount pair = KeyCount::Parse(value).value_or(KeyCount());
    switch (category) {
      case ProductCategory::package:
        for (const PackageInfo* row : ProductLoader::Instance().GetPackageInfos(value)) {
          AddGoods(own, row->productCategory, row->value);
        }
        break;
      case ProductCategory::subscription: own.at(pair.key) += Minutes(pair.count); break;
      case ProductCategory::ingredient: own.at(pair.key) += pair.count; break;
      case ProductCategory::all_ingredient:
        for (const IngredientData& row : IngredientLoader::Instance().GetIngredientDatas()) {
          // Here the pair's key names an ingredient category, and the count goes to each
          // ingredient in it.
          if (NameOf(row.ingredientCategory) == pair.key) own.at(row.key) += pair.count;
        }
        break;
      case ProductCategory::set_package:
        // Set, not added: whatever part of the set was owned before, buying it whole ends with the
        // full number of elements.
        own.at(value) = std::ssize(SetPackageLoader::Instance()
                                       .GetSetPackageData(*ParseEnum<SetPackageKey>(value))
                                       ->setElementDatas);
        break;
      // The remaining categories are holdings themselves: category crystal with value 5 adds 5 to
      // "crystal". The value must read as a number.
      default: own.at(NameOf(category)) += *ParseInt(value);
    }
  }

  /// The amount on the product's card, if it shows one.
  static std::optional<std::string> ShownAmount(const std::string& key) {
    const auto labels = playtest::FindShown(key + "/Amount/Value");
    if (labels.empty()) return std::nullopt;
    return labels.front()->Get<Label>()->Text();
  }

  void BuyAndCheck(const ShopOffer& offer) {
    SCOPED_TRACE(offer.key);
    const ProductData& product = *ProductLoader::Instance().GetProductData(offer.key);
    Purse().adTicket = 0;  // Or one would stand in for the ad.
    Holdings expected = Own();
    // Other currencies, such as ads, take nothing from the holdings.
    if (product.currency == Currency::gold || product.currency == Currency::crystal) {
      expected.at(NameOf(product.currency)) -= *ParseInt(product.price);
    }
    // The amount on the card is what the player is promised, so it comes before the row's value.
    // It has to be read before the tap, while the card is still showing.
    AddGoods(expected, product.productCategory, ShownAmount(offer.key).value_or(product.value));

    TapBuy(offer.key);
    // This card leads to the set's own screen, where the purchase is made.
    if (offer.panel == ShopPanelType::set_package) TapFirstOf({"WholeSet/BuyBtn"});
    TapFirstOf({"YesBtn"});
    RunSeconds(0.4);
    // Comparing the whole snapshot also catches goods that were given but not promised.
    for (const auto& [name, amount] : Own()) EXPECT_EQ(amount, expected.at(name)) << name;
  }
};

TEST_F(ShippedProducts, EachStandsOnOnePageAndNoneIsFreeWithoutALimit) {
  std::map<std::string, int> listings;
  for (const ShopSection& section : LoadShopSections()) {
    for (const ShopOffer& offer : section.offers) {
      ++listings[offer.key];
      const ProductData* product = ProductLoader::Instance().GetProductData(offer.key);
      ASSERT_TRUE(product) << offer.key;
      // The rules below concern in_app rows, which must sit on a panel that limits them: a single
      // sale, a purchase limit or a number of days.
      if (product->currency != Currency::in_app) continue;
      using enum ShopPanelType;
      EXPECT_THAT(offer.panel,
                  testing::AnyOf(ingredient_package, once_sale, day_limited_sale, repeat_sale))
          << offer.key;
      EXPECT_TRUE(offer.panel == once_sale || offer.limit > 0 || offer.days > 0) << offer.key;
    }
  }
  for (const ProductData& product : ProductLoader::Instance().GetProductDatas()) {
    // The map yields 0 for a key it has not seen, so a product on no page fails just like one
    // listed twice.
    EXPECT_EQ(listings[product.productKey], 1) << product.productKey;
  }
}

TEST_F(ShippedProducts, EachTakesItsPriceOnceAndGivesWhatItShows) {
  Start();
  Play("set ah_coapfd int 50");
  // Every unlock condition holds.
  User::Instance().isTest = true;
  // Boosters come last, because they make the café earn by itself.
  std::vector<ShopSection> sections = LoadShopSections();
  // The stable form keeps the layout's order within both groups.
  std::ranges::stable_partition(sections, [](const ShopSection& section) {
    return section.category != ShopCategory::operation;
  });
  for (const ShopSection& section : sections) {
    for (const ShopOffer& offer : section.offers) {
      if (offer.season) {
        // A seasonal offer is bought on its event's first day; the shop is opened after the clock
        // moves, so its page follows the new date.
        Play("clock " + ThemaEventLoader::Instance().GetThemaEventData(*offer.season)->startDate);
      }
      ShopMgr::Instance()->OpenShop();
      Shop().ActiveCategory(section.category);
      RunSeconds(0.4);
      BuyAndCheck(offer);
      if (offer.panel == ShopPanelType::set_package) CloseEverything();
    }
  }
}

}  // namespace
