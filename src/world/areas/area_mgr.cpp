/*
 * Gathers the scene's areas by type, starts the managers, and then moves the view between areas on
 * request. Awake has to run before StartGame, which goes through the areas it collected. A switch
 * has two halves: StartSwitch runs once the camera has been sent off, and FinishSwitch runs from
 * the camera's callback if that switch is still the newest. Both halves share curAreaType, which
 * changes at the start together with curArea, so UpdateGame redraws the area being entered even
 * while the camera is travelling.
 */
#include "world/areas/area_mgr.h"

#include "characters/book/book_mgr.h"
#include "characters/experts/expert_mgr.h"
#include "characters/rude/rude_customer_mgr.h"
#include "characters/special/special_customer_mgr.h"
#include "characters/staff/employ_mgr.h"
#include "core/hud/currency_bar.h"
#include "core/hud/main_ui.h"
#include "core/player/user.h"
#include "core/player/user_lv_loader.h"
#include "core/player/user_menu_loader.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "kitchen/events/thema_event_mgr.h"
#include "kitchen/ingredients/ingredient_mgr.h"
#include "kitchen/puzzle/match_game_mgr.h"
#include "kitchen/recipes/recipe_making.h"
#include "progression/daily_reward/daily_reward_mgr.h"
#include "progression/quests/quest_mgr.h"
#include "progression/tutorial/tutorial_mgr.h"
#include "services/developer/test_mgr.h"
#include "shop/boosters/subscription_mgr.h"
#include "shop/interiors/interior_mgr.h"
#include "shop/screen/shop_mgr.h"
#include "world/areas/area.h"
#include "world/benefits/benefit_mgr.h"
#include "world/camera/camera_mgr.h"
#include "world/facilities/facility_mgr.h"
#include "world/invites/invite_mgr.h"
#include "world/orders/take_away_mgr.h"
#include "world/tips/tip_mgr.h"
#include "world/wealth/wealth_mgr.h"

void AreaMgr::Awake() {
  User::Instance().sceneType = SceneType::main;
  for (Area* area : Scenes::Root().FindAllInChildren<Area>()) {
    // If two areas have the same type, both are set up but only the later one stays in the map and
    // hears the calls that follow.
    areaDic[area->areaType] = area;
    area->InitArea();
  }
  // Without an area of the starting type this is null, and UpdateGame then redraws only the HUD.
  curArea = GetArea(curAreaType);
}

Area* AreaMgr::GetArea(AreaType aType) const {
  const auto found = areaDic.find(aType);
  return found == areaDic.end() ? nullptr : found->second;
}

void AreaMgr::UpdateGame() {
  if (curArea) curArea->UpdateArea();
  MainUIMgr::Instance()->UpdateMgr();
}

// Take a switch from bakery to garden that is overtaken by one to match_game. When the garden
// callback runs, curAreaType is already match_game, so FinishSwitch is skipped for the garden and
// left to the match_game callback.
void AreaMgr::SwitchArea(AreaType aType, Action eCallback) {
  // This compares with the newest target, not with where the camera is, so asking again for the
  // area under way starts no second switch.
  if (aType == curAreaType) return eCallback();
  Area* target = GetArea(aType);
  // Nothing has changed up to here, so a missing area leaves the view and curAreaType as they
  // were, and eCallback is not run.
  if (!target) return Log::Error("This scene has no {} area", aType);

  // The camera goes first, because it reads `curArea` as the area being left.
  CameraMgr::Instance()->SwitchArea(aType, [this, aType, eCallback] {
    // Finishing an overtaken switch would hide the newer target, and show the wrong controls.
    if (aType == curAreaType) FinishSwitch(aType);
    eCallback();
  });
  // Set before StartSwitch, so that the managers it tells find the target in curArea as well as in
  // curAreaType.
  curArea = target;
  StartSwitch(aType);
}

// Later managers rely on earlier ones having started. Here and in the two lists below, a manager
// that has nothing to do at that moment is not named.
void AreaMgr::StartGame() {
  UserLvLoader::Instance().StartGame();
  UserMenuLoader::Instance().StartGame();
  FacilityMgr::Instance()->StartGame();
  InviteMgr::Instance()->StartGame();
  WealthMgr::Instance()->StartGame();
  InteriorMgr::Instance()->StartGame();
  RudeCustomerMgr::Instance()->StartGame();
  SpecialCustomerMgr::Instance()->StartGame();
  ExpertMgr::Instance()->StartGame();
  EmployMgr::Instance()->StartGame();
  TakeAwayMgr::Instance()->StartGame();
  StateMgr::Instance()->StartGame();
  IngredientMgr::Instance()->StartGame();
  QuestMgr::Instance()->StartGame();
  SubscriptionMgr::Instance()->StartGame();
  IngredientMgr::Instance()->StartGame();
  ShopMgr::Instance()->StartGame();
  // UpdateBenefit asks SubscriptionMgr which boosters are running, so it has to come after that
  // manager's start.
  BenefitMgr::Instance()->UpdateBenefit();
  MainUIMgr::Instance()->StartGame();
  BookMgr::Instance()->StartGame();
  DailyRewardMgr::Instance()->StartGame();
  ThemaEventMgr::Instance()->StartGame();
  for (const auto& [type, area] : areaDic) area->StartGame();

  // These steps are chained by callbacks instead of being called in a row. The tutorial receives
  // openDailyReward, which in turn hands restartMaking to the daily reward check, so each later
  // step waits for the one before it to call back.
  const Action restartMaking = [] { RecipeInfoMgr::Instance()->CheckMakingRecipe(); };
  const Action openDailyReward = [restartMaking] {
    DailyRewardMgr::Instance()->CheckOpenDailyReward(restartMaking);
  };
  TutorialMgr::Instance()->StartTutorial(TutorialType::start_game, openDailyReward);

  TipMgr::Instance()->StartGame();
}

void AreaMgr::StartSwitch(AreaType aType) {
  // Set before anyone is told, so that a manager reading curAreaType in its own StartSwitch sees
  // the target.
  curAreaType = aType;
  InviteMgr::Instance()->StartSwitch(aType);
  FacilityMgr::Instance()->StartSwitch(aType);
  MatchGameMgr::Instance()->StartSwitch(aType);
  StateMgr::Instance()->StartSwitch(aType);
  BookMgr::Instance()->StartSwitch(aType);
  TipMgr::Instance()->StartSwitch(aType);
  IngredientMgr::Instance()->StartSwitch(aType);
  QuestMgr::Instance()->StartSwitch(aType);
  StateMgr::Instance()->StartSwitch(aType);
  TutorialMgr::Instance()->StartSwitch(aType);
  MainUIMgr::Instance()->StartSwitch(aType);
  ThemaEventMgr::Instance()->StartSwitch(aType);
  for (const auto& [type, area] : areaDic) area->StartSwitch(aType);

  if (TestMgr* tools = TestMgr::Instance(); tools && User::Instance().isTest) {
    tools->StartSwitch(aType);
  }
}

void AreaMgr::FinishSwitch(AreaType aType) {
  FacilityMgr::Instance()->FinishSwitch(aType);
  MatchGameMgr::Instance()->FinishSwitch(aType);
  InviteMgr::Instance()->FinishSwitch(aType);
  BookMgr::Instance()->FinishSwitch(aType);
  IngredientMgr::Instance()->FinishSwitch(aType);
  StateMgr::Instance()->FinishSwitch(aType);
  TutorialMgr::Instance()->FinishSwitch(aType);
  MainUIMgr::Instance()->FinishSwitch(aType);
  ThemaEventMgr::Instance()->FinishSwitch(aType);
  SubscriptionMgr::Instance()->FinishSwitch();
  for (const auto& [type, area] : areaDic) area->FinishSwitch(aType);
}

void RefreshArea() {
  if (AreaMgr* mgr = AreaMgr::Instance()) mgr->UpdateGame();
}
