/*
 * Leads the player from a main quest to the place where it is done. Guide looks up the component
 * that serves the quest's kind, closes the quest window and starts that component, which may
 * switch the area, open another window or point at a button. Steps that belong to the new area are
 * handed to SwitchArea as a callback.
 */
#include "progression/quests/main_quest_guides.h"

#include <algorithm>

#include "characters/experts/expert_mgr.h"
#include "characters/staff/employ_mgr.h"
#include "core/player/user_recipe_loader.h"
#include "core/tables/packed_value.h"
#include "engine/base/strings.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_queries.h"
#include "kitchen/recipes/recipe_catalogue.h"
#include "kitchen/recipes/recipe_making.h"
#include "progression/quests/main_quest_window.h"
#include "progression/quests/quest_mgr.h"
#include "shop/interiors/interior_catalogue.h"
#include "shop/interiors/interior_info_mgr.h"
#include "world/areas/area_mgr.h"
#include "world/facilities/facility_catalogue.h"
#include "world/invites/invite_buttons.h"
#include "world/invites/invite_mgr.h"

// Quests of the garden have no guide beyond the closing of the window.

namespace {

constexpr float kPointerSec = 3;

}  // namespace

void MainQuestGuideInvite::StartGuide(const MainQuestData&) {
  AreaMgr::Instance()->SwitchArea(AreaType::bakery, [] {
    // The button's position is read inside the callback, so it is measured when the pointer is
    // about to appear and not while the old area is still being left.
    const Vec2 target = ScreenRectOf(InviteMgr::Instance()->inviteBtn->GetNode()).Center();
    QuestMgr::Instance()->mainQuestGuideMgr->touchCanvas->StartGuide(target, kPointerSec);
  });
}

void MainQuestGuideCollectIngredient::StartGuide(const MainQuestData&) {
  AreaMgr::Instance()->SwitchArea(AreaType::bakery_showcase);
}

void MainQuestGuideHire::StartGuide(const MainQuestData&) { EmployMgr::Instance()->OpenEmploy(); }

void MainQuestGuidePuchaseRecipe::StartGuide(const MainQuestData& quest) {
  // Only the part before the first dash is compared, so "bakery-croissant" goes on, while another
  // facility stops before the area is switched.
  if (Split(quest.missionValue, '-').front() != NameOf(FacilityType::bakery)) return;
  AreaMgr::Instance()->SwitchArea(AreaType::bakery_showcase);
  const RecipeData* recipe = RecipeLoader::Instance().GetRecipeDataWithMenu(quest.GetTargetKey());
  if (!recipe) return;
  if (UserRecipeLoader::Instance().GetUserRecipeState(recipe->key)->CheckMaking(recipe)) {
    RecipeInfoMgr::Instance()->OpenRecipeMakingTime(*recipe);
  } else {
    RecipeInfoMgr::Instance()->OpenRecipe(*recipe);
  }
}

void MainQuestGuidePurchaseExpert::StartGuide(const MainQuestData& quest) {
  // The key is copied into the callback, which therefore does not depend on the quest reference
  // staying valid. The staff screen opens in any case, and the expert's window follows only if
  // GetExpertInfo finds one.
  AreaMgr::Instance()->SwitchArea(AreaType::bakery, [key = quest.missionValue] {
    EmployMgr::Instance()->OpenEmploy();
    if (ExpertInfo* info = ExpertMgr::Instance()->GetExpertInfo(key)) {
      EmployMgr::Instance()->OpenExpertInfo(*info);
    }
  });
}

void MainQuestGuidePurchaseInterior::StartGuide(const MainQuestData& quest) {
  const auto piece = InteriorAtPlace::Parse(quest.missionValue);
  if (!piece || piece->facilityType != FacilityType::bakery) return;
  const InteriorPlaceData* place =
      FacilityLoader::Instance().GetInteriorPlaceData(piece->facilityType, piece->placeType);
  const InteriorProductData* offer =
      InteriorLoader::Instance().GetInteriorProductData(quest.missionValue);
  // The callback dereferences place, so a slot that is not found has to end the guide before the
  // switch. The offer is only passed on as a pointer.
  if (!place) return;
  AreaMgr::Instance()->SwitchArea(AreaType::bakery, [place, offer] {
    InteriorInfoMgr::Instance()->OpenInteriorInfo(*place, offer);
  });
}

void MainQuestGuideTouchCanvas::StartGuide(Vec2 screenPoint, float sec) {
  ActiveCanvas(true);
  touchRectTr->SetPosition(screenPoint);
  After(sec, [this] { ActiveCanvas(false); });
}

void MainQuestGuideMgr::InitMgr() {
  // The guides are gathered once, so they must be on their nodes before this runs, and touchCanvas
  // must already be set.
  mainQuestGuides = GetNode().FindAllInChildren<MainQuestGuide>();
  touchCanvas->ActiveCanvas(false);
}

MainQuestGuide* MainQuestGuideMgr::GetMainQuestGuide(QuestMissionType missionType) const {
  for (MainQuestGuide* guide : mainQuestGuides) {
    // The first match wins, so a kind listed by two guides would reach only the earlier one.
    if (std::ranges::count(guide->questMissionTypes, missionType) > 0) return guide;
  }
  return nullptr;
}

void MainQuestGuideMgr::Guide(const MainQuestData& quest) {
  MainQuestGuide* guide = GetMainQuestGuide(quest.missionType);
  // Without a guide the window stays open. With one it closes first, so that it does not remain
  // over whatever the guide opens.
  if (!guide) return;
  QuestMgr::Instance()->mainQuestCanvas->CloseBtn();
  guide->StartGuide(quest);
}
