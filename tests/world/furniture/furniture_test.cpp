/*
 * Checks what happens in the bakery when furniture or menus change: who loses a seat, what the
 * shelves display and which purchases are animated. The tests alter the player's saved interiors
 * or menus, trigger the update by a call or an event, and then inspect the scene objects. Several
 * keep references across an update, and these show whether an object was kept or replaced.
 */
#include "characters/customers/customer.h"
#include "core/events/listener_mgr.h"
#include "core/player/user_interior_loader.h"
#include "core/player/user_menu_loader.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/node.h"
#include "kitchen/menus/menu_catalogue.h"
#include "world/bakery/bakery_mgr.h"
#include "world/furniture/interior_place.h"
#include "world/furniture/plate.h"
#include "world/furniture/showcase_interior.h"
#include "world/furniture/take_place.h"
#include "world/world_test.h"

namespace {

using Furniture = WorldTest;
using Slot = InteriorPlaceType;

TEST_F(Furniture, ANewTableSendsTheDinerAwayAndSeatsTheLine) {
  Start();
  ASSERT_EQ(Bakery().GetTakePlaces().size(), 1u);
  TakePlace& oldSeat = *Bakery().GetTakePlaces().front();
  // One customer takes the single seat and three wait, so waiting[0] to waiting[2] exist below.
  for (int i = 0; i < 4; ++i) Bakery().Invite({});
  const Customer& diner = *oldSeat.customer;
  // The table is swapped once the diner has a menu, not while the customer is still on the way.
  ASSERT_TRUE(RunUntil([&] { return oldSeat.objWithTakePlace->curMenuData != nullptr; }));
  const auto& line = ManagerOf<BakeryMgr>(Bakery()).waitCusList;
  // A copy of the line as it was before the swap, while line itself goes on changing.
  const auto waiting = line;

  // Owning this design unlocks the slot's second chair.
  Furnish(Slot::table_0, "table_mint");
  EXPECT_TRUE(diner.leaving);
  EXPECT_FALSE(oldSeat.objWithTakePlace->IsActive());
  Play("expect-no table_0/table_rustic\n expect table_0/table_mint/LeftChair");
  ASSERT_EQ(Bakery().GetTakePlaces().size(), 2u);
  EXPECT_TRUE(waiting[0]->takePlace && waiting[1]->takePlace);
  EXPECT_EQ(line.front(), waiting[2]);

  // An update without a change must leave the diners seated. Setting up the same design again does
  // rebuild the table, and so sends both away.
  Bakery().UpdateFacility();
  EXPECT_FALSE(waiting[0]->leaving);
  Bakery().SetUpInterior(Slot::table_0, "table_mint");
  EXPECT_TRUE(waiting[0]->leaving && waiting[1]->leaving);
  EXPECT_EQ(Bakery().GetTakePlaces().size(), 2u);
}

TEST_F(Furniture, TheShelvesShowTheFinestBreadFirstAndStartOver) {
  Start();
  const auto& showcase =
      dynamic_cast<ShowcaseInterior&>(*Bakery().GetInteriorPlace(Slot::showcase)->curInterior);
  // Refreshes the bakery first, then reads the sprite at the first position of each shelf.
  const auto shelves = [&] {
    Bakery().UpdateFacility();
    std::vector<Sprite> shown;
    for (const auto& shelf : showcase.showcaseShelves) {
      shown.push_back(shelf.displayPositions.front().spriteRdr->sprite);
    }
    return shown;
  };
  auto& owned = UserMenuLoader::Instance();
  const auto breads = MenuLoader::Instance().GetMenuDatas();
  owned.AddMenu(breads[2]->key);
  owned.AddMenu(breads[1]->key);
  // Three breads are owned and there are four shelves, so after breads 2, 1 and 0 the last shelf
  // starts again with bread 2.
  EXPECT_EQ(shelves(),
            (std::vector{breads[2]->thum, breads[1]->thum, breads[0]->thum, breads[2]->thum}));

  for (UserMenuState* menu : owned.GetOwnUserMenuStates(MenuType::bread)) menu->own = false;
  owned.UpdateMenu();
  // With no bread owned, the four shelves hold empty sprites.
  EXPECT_EQ(shelves(), std::vector<Sprite>(4));
}

TEST_F(Furniture, APurchaseBouncesButAWallDoesNot) {
  Start();
  auto& interiors = UserInteriorLoader::Instance();
  for (const Slot slot : {Slot::table_0, Slot::wall}) {
    interiors.AddJustPurchasedList(*interiors.GetSetUpInteriorState(FacilityType::bakery, slot));
  }
  const auto scaleOf = [](Slot slot) {
    return Bakery().GetInteriorPlace(slot)->curInterior->GetNode().Scale().x;
  };
  // The event uses up the list of purchases, so a second one would find nothing to animate.
  RaiseEvent(ListenerType::purchase_interior_effect);
  EXPECT_TRUE(interiors.GetJustPurchasedList().empty());
  // The wall is compared while the table is visibly enlarged, so a wall that bounced too would be
  // noticed. By 1.55 seconds the table must be back at exactly 1.
  RunSeconds(1.25);
  EXPECT_NEAR(scaleOf(Slot::table_0), 1.15f, 0.02f);
  EXPECT_EQ(scaleOf(Slot::wall), 1);
  RunSeconds(0.3);
  EXPECT_EQ(scaleOf(Slot::table_0), 1);
}

}  // namespace
