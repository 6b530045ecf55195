#include "app/bakery_scene.h"

#include "characters/book/book_view.h"
#include "characters/customers/customer_scene.h"
#include "characters/employees/employee_scene.h"
#include "characters/experts/expert_scene.h"
#include "characters/rude/rude_customer_view.h"
#include "characters/special/special_customer_view.h"
#include "characters/staff/staff_view.h"
#include "core/events/listener_mgr.h"
#include "core/events/red_dot_mgr.h"
#include "core/hud/hud_view.h"
#include "core/popups/common_popups_view.h"
#include "core/settings/setting_view.h"
#include "core/sound/sound_mgr.h"
#include "engine/scene/node.h"
#include "kitchen/events/thema_event_view.h"
#include "kitchen/garden_menu/garden_menu.h"
#include "kitchen/ingredients/ingredient_view.h"
#include "kitchen/menus/menu_view.h"
#include "kitchen/puzzle/puzzle_view.h"
#include "kitchen/recipes/recipe_view.h"
#include "kitchen/showcase/showcase_scene.h"
#include "progression/daily_reward/daily_reward_mgr.h"
#include "progression/levels/lv_mgr.h"
#include "progression/quests/quests_view.h"
#include "progression/tutorial/lessons/lessons.h"
#include "progression/unlocks/unlock_mgr.h"
#include "services/ads/ads_view.h"
#include "services/developer/developer_view.h"
#include "services/notifications/notification_mgr.h"
#include "services/photos/photos_view.h"
#include "shop/boosters/boosters_view.h"
#include "shop/interiors/interior_view.h"
#include "shop/popup_store/popup_store_view.h"
#include "shop/screen/shop_view.h"
#include "world/orders/order_view.h"
#include "world/tips/tip_view.h"
#include "world/wealth/wealth_view.h"
#include "world/world_scene.h"

// Things wake and start in the order in which they are built, and a builder may use the managers
// of those before it.
void BuildBakeryScene(Node& scene) {
  // What every feature builds on.
  scene.AddChild("SoundMgr").Add<SoundMgr>();
  scene.AddChild("ListenerMgr").Add<ListenerMgr>();
  scene.AddChild("RedDotMgr").Add<RedDotMgr>();
  BuildPopupMgr(scene);
  BuildHud(scene);
  BuildCommonPopups(scene);
  BuildSettings(scene);
  BuildAds(scene);

  // The world.
  BuildWorld(scene);
  BuildWealth(scene);
  BuildTips(scene);

  // Characters.
  BuildCustomers(scene);
  BuildOrders(scene);
  BuildRudeCustomers(scene);
  BuildSpecialCustomers(scene);
  BuildBook(scene);
  BuildEmployees(scene);
  BuildExperts(scene);
  BuildStaffScreens(scene);

  // The kitchen.
  BuildIngredients(scene);
  BuildMenus(scene);
  BuildRecipes(scene);
  BuildShowcase(scene);
  BuildGardenMenu(scene);
  BuildThemaEvents(scene);
  BuildSeasonScenery();
  BuildPuzzle(scene);

  // The shop.
  BuildInteriorManagement(scene);
  BuildInteriorInfo(scene);
  BuildBoosters(scene);
  BuildPopupStore(scene);
  BuildShop(scene);  // In front of the popup store, which sends the player here for crystals.

  // Progression.
  BuildQuests(scene);
  BuildDailyReward(scene);
  BuildLevels(scene);
  BuildUnlockAnnouncements(scene);

  // Services.
  scene.AddChild("NotificationMgr").Add<NotificationMgr>();
  BuildDeveloperTools(scene);
  BuildPhotos(scene);

  // After everything that they point at.
  BuildTutorials(scene);

  // Last, because it starts all the others.
  BuildAreaMgr(scene);
}
