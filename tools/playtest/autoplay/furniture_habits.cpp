/*
 * Buys furniture and the garden by tapping through the shop as a player would. BuyFurniture makes
 * the whole trip and is also there for other habits.
 */
#include "playtest/autoplay/furniture_habits.h"

#include "core/player/user.h"
#include "core/player/user_interior_loader.h"
#include "playtest/autoplay/player.h"
#include "playtest/autoplay/purse.h"
#include "shop/interiors/interior_catalogue.h"

namespace playtest {
namespace {

constexpr double kShopEverySec = 10;
constexpr double kWindowOpensSec = 0.4;

bool OpenPage(Player& player, FacilityType facility) {
  return player.Tap("InteriorBtn") && player.TapSoon("Tab_" + NameOf(facility));
}

// The wait lets the list appear before it is searched, and scrolling brings the entry under the
// finger.
bool TapInList(Player& player, const std::string& name) {
  player.Wait(kWindowOpensSec);
  player.ScrollTo(name);
  return player.Tap(name);
}

const Habit kBuyFurniture("buy furniture", Priority::errand, [](Player& player) {
  if (!player.Every(kShopEverySec, "furniture")) return false;
  const InteriorProductData* offer = CheapestFurniture();
  if (!offer || !CanSpareGold(PriceOf(*offer))) return false;
  // The outcome is ignored: the trip was attempted, so the turn counts as used and the next
  // attempt waits for Every.
  BuyFurniture(player, *offer);
  return true;
});

const Habit kBuyGarden("buy a garden", Priority::errand, [](Player& player) {
  const std::optional<int> price = GardenPrice();
  // The garden may take all the gold, while furniture has to pass CanSpareGold.
  return price && *price <= User::Instance().userData.gold &&
         OpenPage(player, FacilityType::garden) && player.TapSoon("ForSale/BuyGardenBtn");
});

}  // namespace

// Each step needs the window that the one before it opened, and the first failure ends the trip
// with those windows still open. Success is read from the owned furniture, not from the last tap.
bool BuyFurniture(Player& player, const InteriorProductData& offer) {
  return OpenPage(player, offer.facilityType) &&
         TapInList(player, "Slot_" + NameOf(offer.placeType)) &&
         TapInList(player, "Offer_" + offer.interiorKey + "/BuyBtn") && player.TapSoon("YesBtn") &&
         UserInteriorLoader::Instance().CheckOwnInterior(offer);
}

}  // namespace playtest
