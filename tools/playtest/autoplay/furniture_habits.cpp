#include "playtest/autoplay/furniture_habits.h"

#include "core/player/user.h"
#include "core/player/user_facility_loader.h"
#include "core/player/user_interior_loader.h"
#include "playtest/autoplay/player.h"
#include "shop/interiors/interior_catalogue.h"
#include "shop/prices/price_data.h"
#include "world/facilities/facility_catalogue.h"

namespace playtest {
namespace {

constexpr double kShopEverySec = 10;
constexpr double kWindowOpensSec = 0.4;

bool Owns(FacilityType facility) {
  return UserFacilityLoader::Instance().CheckActiveFacility(facility);
}

int PriceOf(const InteriorProductData& offer) {
  return PriceData(offer.currency, offer.price).GetAmount();
}

const InteriorProductData* CheapestOnSale() {
  const InteriorProductData* cheapest = nullptr;
  for (const InteriorPlaceType slot : EnumValues<InteriorPlaceType>()) {
    for (const auto* offer : InteriorLoader::Instance().GetInteriorProductDatas(slot)) {
      if (offer->currency != Currency::gold || !Owns(offer->facilityType)) continue;
      if (cheapest && PriceOf(*offer) >= PriceOf(*cheapest)) continue;
      if (offer->unlockConditionData.CheckUnlockCondition() &&
          !UserInteriorLoader::Instance().CheckOwnInterior(*offer)) {
        cheapest = offer;
      }
    }
  }
  return cheapest;
}

bool OpenPage(Player& player, FacilityType facility) {
  return player.Tap("InteriorBtn") && player.TapSoon("Tab_" + NameOf(facility));
}

bool TapInList(Player& player, const std::string& name) {
  player.Wait(kWindowOpensSec);
  player.ScrollTo(name);
  return player.Tap(name);
}

// Half the purse stays, for recipes, staff and the garden.
const Habit kBuyFurniture("buy furniture", Priority::errand, [](Player& player) {
  if (!player.Every(kShopEverySec, "furniture")) return false;
  const InteriorProductData* offer = CheapestOnSale();
  if (!offer || PriceOf(*offer) > User::Instance().userData.gold / 2) return false;
  BuyFurniture(player, *offer);
  return true;
});

const Habit kBuyGarden("buy a garden", Priority::errand, [](Player& player) {
  const FacilityInfo* garden = FacilityLoader::Instance().GetFacilityInfo(FacilityType::garden);
  if (!garden || Owns(FacilityType::garden) || !garden->unlockData.CheckUnlockCondition()) {
    return false;
  }
  return PriceData(garden->currency, garden->value).CanPay() &&
         OpenPage(player, FacilityType::garden) && player.TapSoon("ForSale/BuyGardenBtn");
});

}  // namespace

bool BuyFurniture(Player& player, const InteriorProductData& offer) {
  return OpenPage(player, offer.facilityType) &&
         TapInList(player, "Slot_" + NameOf(offer.placeType)) &&
         TapInList(player, "Offer_" + offer.interiorKey + "/BuyBtn") && player.TapSoon("YesBtn") &&
         UserInteriorLoader::Instance().CheckOwnInterior(offer);
}

}  // namespace playtest
