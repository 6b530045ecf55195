// A café far into the game, without the days of play that it takes.

#include "core/player/user.h"
#include "core/player/user_facility_loader.h"
#include "core/player/user_interior_loader.h"
#include "playtest/command.h"
#include "shop/interiors/interior_catalogue.h"

namespace playtest {
namespace {

/// The second design of a table brings its second chair.
constexpr int kDesignsPerSlot = 2;

const Command kFurnish("furnish", [](Session& session, const Arguments&) {
  if (session.IsLaunched()) throw Failure("furnish prepares the save: use it before the start");
  User::Instance().InitUser();
  UserFacilityLoader::Instance().AddFacility(FacilityType::garden, /*effect=*/false);

  UserInteriorLoader& owned = UserInteriorLoader::Instance();
  for (const InteriorPlaceType slot : EnumValues<InteriorPlaceType>()) {
    for (int design = 0; design < kDesignsPerSlot; ++design) {
      const auto* offer = InteriorLoader::Instance().GetInteriorProductData(slot, design);
      if (!offer) continue;
      owned.AddUserInterior(*offer);
      owned.SetUpInterior(offer->facilityType, slot, offer->interiorKey);
    }
  }
  session.Restart();
});

}  // namespace
}  // namespace playtest
