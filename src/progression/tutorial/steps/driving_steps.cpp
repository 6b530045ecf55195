/*
 * Runs the steps that act on the game by themselves: they invite guests, use an expert's skill,
 * lay out the puzzle, change the area or save. Some call a manager and end at once. The two
 * Process routines and the move to an area take time, and lift the block on touches themselves.
 */
#include "progression/tutorial/steps/driving_steps.h"

#include "characters/customers/customer_catalogue.h"
#include "characters/experts/expert.h"
#include "characters/experts/expert_mgr.h"
#include "characters/rude/rude_customer_mgr.h"
#include "characters/special/special_customer_mgr.h"
#include "core/player/user_rude_customer_loader.h"
#include "core/player/user_special_customer_loader.h"
#include "core/save/save_loader.h"
#include "core/text/text_loader.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "kitchen/puzzle/item.h"
#include "kitchen/puzzle/item_mgr.h"
#include "kitchen/puzzle/match_game_catalogue.h"
#include "kitchen/puzzle/match_game_mgr.h"
#include "progression/tutorial/steps/step_overlays.h"
#include "services/ads/ad_popups.h"
#include "world/areas/area_mgr.h"
#include "world/facilities/facility.h"
#include "world/facilities/facility_mgr.h"
#include "world/invites/invite_mgr.h"

namespace {

constexpr float kInviteGapSec = 2;
constexpr float kPopupOpeningSec = 0.3f;

}  // namespace

Routine InviteTutorialStep::Process() {
  // The steps after this one wait for the guest's order, which a café without a seat never takes.
  const Facility* cafe = FacilityMgr::Instance()->GetFacility(facilityType);
  if (!cafe || cafe->GetTakePlaces().empty()) {
    EndLesson(*this, fmt::format("the {} has no seat", facilityType));
    co_return;
  }
  // A kind that the catalogue lacks gives way to any that the player has, since the steps after
  // this one wait for a customer.
  const bool known = customKey.empty() || CustomerLoader::Instance().GetCustomerData(customKey);
  // An empty key counts as known, since it already asks for any customer.
  if (!known) Log::Warning("The tutorial invites any customer: {} is not in the table", customKey);
  // The pause also follows the last guest, so three guests take 3 * 2 = 6 seconds, and a count of
  // zero ends at once.
  for (int i = 0; i < count; ++i) {
    InviteMgr::Instance()->Invite(facilityType, known ? customKey : "");
    co_await Seconds(kInviteGapSec);
  }
  UnblockAndEnd(*this);
}

Routine FreeInviteTutorialStep::Process() {
  // The cast gives null both when there is no such popup and when it is of another type, so one
  // check covers both.
  auto* offer = dynamic_cast<AdYesOrNoPopupCanvas*>(
      PopupMgr::Instance()->GetBasePopupCanvas(PopupType::AdYesOrNo));
  if (!offer) {
    SkipStep(*this, "there is no ad offer");
    co_return;
  }
  offer->subText->SetText(Localized("t_start_game_29"));
  offer->ShowAsFree();
  co_await Seconds(kPopupOpeningSec);

  // Touches stay blocked until the popup has had time to open, and are let through just before the
  // player is asked for one.
  Unblock();
  data.bgColor = Color::Clear();
  // Set only now, because the button belongs to a popup that is looked up when the step runs.
  data.targetTr = offer->freeBtnObj;
  // The overlay's button takes the tap in place of the popup's, so closing the offer and starting
  // the invite have to happen here.
  AskForTouch(*this, data, [this, offer] {
    offer->ActiveCanvas(false);
    InviteMgr::Instance()->StartAdInvite(FacilityType::bakery);
    EndStep();
  });
}

void InviteRudeCustomerTutorialStep::StartStep() {
  TutorialStep::StartStep();
  // The customer joins the player's own records before the invite goes out.
  UserRudeCustomerLoader::Instance().AddCustomer(key);
  RudeCustomerMgr::Instance()->Invite(facilityType, key);
  EndStep();
}

void InviteSpecialCustomerTutorialStep::StartStep() {
  TutorialStep::StartStep();
  UserSpecialCustomerLoader::Instance().AddCustomer(key);
  SpecialCustomerMgr::Instance()->Invite(facilityType, key);
  EndStep();
}

void ExpertExecuteSkillTutorialStep::StartStep() {
  TutorialStep::StartStep();
  const Expert* expert = ExpertMgr::Instance()->GetExpert(expertKey);
  // A hidden expert runs no routines, so its skill would begin and never end.
  if (!expert || !expert->IsShown()) return SkipStep(*this, "the expert is not on duty");
  // Only starts the skill; the step ends without waiting for it to finish.
  expert->expertBehaviour->ExecuteEffect();
  EndStep();
}

// Seven rows of seven keys. Counting from zero, row 3 and column 1 is entry 3 * 7 + 1 = 22, which
// is flour.
std::vector<std::string> SetMatchGameTutorialStep::DefaultBoard() {
  const std::string m = "ing_milk", e = "ing_egg", b = "ing_butter";
  const std::string c = "ing_cacao", f = "ing_flour";
  return {m, m, m, m, e, b, m,  //
          m, e, e, e, e, b, b,  //
          m, c, c, m, e, b, b,  //
          m, f, c, m, m, m, b,  //
          f, f, c, m, b, m, m,  //
          m, f, c, f, m, f, m,  //
          m, f, f, f, f, f, m};
}

void SetMatchGameTutorialStep::StartStep() {
  LogStep("SetMatchGame");
  const std::vector<Item*>& cells = MatchGameMgr::Instance()->itemMgr->items;
  // Keys and cells pair up by index. Spare keys are ignored, cells beyond the list keep their
  // pieces, and an empty cell uses up its key, so the later ones do not shift.
  for (size_t i = 0; i < std::min(cells.size(), ingredientKeys.size()); ++i) {
    if (!cells[i]) continue;
    cells[i]->SetItemData(ItemType::ingredient, MatchGameLoader::Instance().GetMatchGameItemData(
                                                    matchGameType, ingredientKeys[i]));
  }
  EndStep();
}

void MoveToAreaTutorialStep::StartStep() {
  Block();
  // The step ends in the callback, so it must stay alive until the switch is done.
  AreaMgr::Instance()->SwitchArea(areaType, [this] { UnblockAndEnd(*this); });
}

void UpdateAreaTutorialStep::StartStep() {
  RefreshArea();
  FacilityMgr::Instance()->UpdateGame();
  EndStep();
}

void SaveTutorialStep::StartStep() {
  TutorialStep::StartStep();
  // Stored under the tutorial's own type, and before the step ends, so whatever follows already
  // finds it set.
  SaveLoader::Instance().SetBool(TutorialDoneKey(tutorial->tutorialType), true);
  EndStep();
}
