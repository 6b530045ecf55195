/*
 * Sells the garden: `StartGame` gives the button its price, a tap runs `Purchase`, and
 * `CheckPanel` shows the sign until the plot is sold.
 */
#include "world/garden/sale_sign.h"

#include "core/player/user_facility_loader.h"
#include "core/sound/sound_mgr.h"
#include "shop/prices/price_btn.h"
#include "world/areas/area_mgr.h"
#include "world/benefits/benefit_mgr.h"
#include "world/facilities/facility_catalogue.h"
#include "world/facilities/facility_mgr.h"

bool FacilitySaleSignPanel::IsSold() const {
  return UserFacilityLoader::Instance().CheckActiveFacility(facilityType);
}

void FacilitySaleSignPanel::StartGame() {
  const FacilityInfo* info = FacilityLoader::Instance().GetFacilityInfo(facilityType);
  if (IsSold() || !info) return;
  priceData = PriceData(Currency::gold, info->value);
  priceBtn->SetPriceData(priceData, [this] { Purchase(); });
}

void FacilitySaleSignPanel::CheckPanel() {
  PlayClick();
  ActivePanel(!IsSold());
}

void FacilitySaleSignPanel::Purchase() {
  // Asks again whether it is sold, because the button keeps its callback and a later tap must not
  // pay twice.
  if (IsSold() || !priceData.CheckAbleToPurchase(true)) return;
  priceData.Spend("facility", NameOf(facilityType));
  // Comes before the updates, so that any `CheckPanel` they lead to finds the plot sold.
  UserFacilityLoader::Instance().AddFacility(FacilityType::garden, true);
  AreaMgr::Instance()->UpdateGame();
  FacilityMgr::Instance()->UpdateGame();
  RefreshBenefits();
}
