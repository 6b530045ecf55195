/*
 * Points the player at one control and runs that control's own handler when the tap comes.
 * StartStep finds the target, skips the step when it is missing, and stores it in touchData before
 * the overlay reads it. Steps whose effect is immediate end through EndOnTouch. Those that set off
 * something slower block touches and end from a callback or a timer, so the next step does not
 * start too early. Panels are looked up in screens that an earlier step must have opened.
 */
#include "progression/tutorial/steps/touch_steps.h"

#include "characters/staff/employ_mgr.h"
#include "characters/staff/expert_tab.h"
#include "core/player/user_product_loader.h"
#include "core/popups/common_popups.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "kitchen/puzzle/item.h"
#include "kitchen/puzzle/item_mgr.h"
#include "kitchen/puzzle/match_game_mgr.h"
#include "kitchen/showcase/showcase_mgr.h"
#include "kitchen/showcase/showcase_shelves.h"
#include "kitchen/showcase/showcase_slot.h"
#include "progression/tutorial/overlays/touch_overlays.h"
#include "progression/tutorial/steps/step_overlays.h"
#include "shop/interiors/interior_canvas.h"
#include "shop/interiors/interior_catalogue.h"
#include "shop/interiors/interior_info_canvas.h"
#include "shop/interiors/interior_info_mgr.h"
#include "shop/interiors/interior_lists.h"
#include "shop/interiors/interior_mgr.h"
#include "shop/interiors/interior_offer_panel.h"
#include "shop/products/offer_record.h"
#include "shop/products/product_catalogue.h"
#include "shop/screen/shop_mgr.h"
#include "world/areas/area_mgr.h"
#include "world/facilities/facility_catalogue.h"

namespace {

// Seconds between the tap on a recipe and the end of the step, with touches blocked meanwhile.
constexpr float kRecipeOpeningSec = 1;

// Null when the bakery has no page or its page has no panel for that type; the caller then skips
// its step.
InteriorPlacePanel* FindSlotPanel(InteriorPlaceType type) {
  const InteriorCategoryMainPanel* page =
      InteriorMgr::Instance()->interiorCanvas->GetInteriorCategoryMainPanel(FacilityType::bakery);
  if (!page) return nullptr;
  for (InteriorPlacePanel* panel : page->interiorPlacePanels) {
    if (panel->interiorPlaceData->placeType == type) return panel;
  }
  return nullptr;
}

InteriorBasePanel* FindOfferPanel(size_t listIdx, const std::string& interiorKey) {
  const auto& lists = InteriorInfoMgr::Instance()->interiorInfoCanvas->interiorBaseListPanels;
  if (listIdx >= lists.size()) return nullptr;
  for (InteriorBasePanel* panel : lists[listIdx]->basePanels) {
    // A panel may hold no offer, so the pointer is tested before its key is read.
    const InteriorProductData* offer = panel->interiorProductData;
    if (offer && offer->interiorKey == interiorKey) return panel;
  }
  return nullptr;
}

ExpertItemPanel* FindExpertPanel(const std::string& key) {
  // The cast gives null both for a missing page and for a page of another class, so one test below
  // covers the two.
  const auto* page = dynamic_cast<const ExpertCategoryPanel*>(
      EmployMgr::Instance()->employCanvas->mainPanel->GetEmployCategoryPanel(EmployType::expert));
  return page ? page->GetExpertItemPanel(key) : nullptr;
}

// A hidden piece counts as missing. The lookup runs when the step starts and again at the tap,
// because the board may have changed in between.
Item* FindPiece(TouchMatchGameItemTutorialData cell) {
  Item* piece = MatchGameMgr::Instance()->itemMgr->ItemAt({cell.x, cell.y});
  return piece && piece->IsShown() ? piece : nullptr;
}

}  // namespace

void HighlightTutorialStep::EndOnTouch(Action action) {
  // The action comes before EndStep, which starts the next step inside the call. That step may
  // look for its target in the very screen that the action opens.
  AskForTouch(*this, touchData, [this, action] {
    action();
    EndStep();
  });
}

void TouchTutorialStep::StartStep() {
  TutorialStep::StartStep();
  EndOnTouch(onClickedEvent);
}

void TouchInteriorBtnTutorialStep::StartStep() {
  TutorialStep::StartStep();
  EndOnTouch([] { InteriorMgr::Instance()->OpenInterior(); });
}

void TouchEmployBtnTutorialStep::StartStep() {
  // Sends the one event log under a fixed name, without the custom event and funnel report that
  // TutorialStep::StartStep adds.
  LogStep("TouchEmployBtn");
  EndOnTouch([] { EmployMgr::Instance()->OpenEmploy(); });
}

void TouchMoveToAreaBtnTutorialStep::StartStep() {
  TutorialStep::StartStep();
  AskForTouch(*this, touchData, [this] {
    // Touches are blocked before the switch sets off, so the arrival callback has a block to lift
    // however soon it runs.
    Block();
    AreaMgr::Instance()->SwitchArea(areaType, [this] { UnblockAndEnd(*this); });
  });
}

// Must run before EndOnTouch, which hands touchData to the overlay. An item outside any scroll
// view is highlighted where it lies.
void ListItemTutorialStep::Target(Node& item) {
  if (auto* scrollRect = item.FindInParents<ScrollView>()) {
    scrollRect->SetNormalizedPosition(verNormalizedPosition);
  }
  touchData.targetTr = item;
}

void TouchExpertTutorialStep::StartStep() {
  TutorialStep::StartStep();
  ExpertItemPanel* panel = FindExpertPanel(expertKey);
  if (!panel) return SkipStep(*this, "there is no such expert");

  Target(panel->GetNode());
  // The lambda keeps a bare pointer, so the panel must live until the tap.
  EndOnTouch([panel] { panel->OnClickedPanel(); });
}

void SelectInteriorCategoryTutorialStep::StartStep() {
  TutorialStep::StartStep();
  InteriorPlacePanel* panel = FindSlotPanel(interiorPlaceType);
  if (!panel) return SkipStep(*this, "there is no such slot");

  Target(panel->GetNode());
  // The management screen is closed once the panel has handled the click, and the step ends after
  // both.
  EndOnTouch([panel] {
    panel->OnClickedPanel();
    InteriorMgr::Instance()->interiorCanvas->ActiveCanvas(false);
  });
}

void PurchaseInteriorTutorialStep::StartStep() {
  TutorialStep::StartStep();
  InteriorBasePanel* targetPanel = FindOfferPanel(listIdx, interiorKey);
  if (!targetPanel) return SkipStep(*this, "there is no such offer");

  // The highlight goes on the buy button rather than on the whole panel, and the tap runs that
  // button's own click handler.
  touchData.targetTr = targetPanel->purchaseBtn->GetNode();
  EndOnTouch([targetPanel] { targetPanel->purchaseBtn->OnClickedBtn(); });
}

void PurchasePopupYesTutorialStep::StartStep() {
  // Null when there is no such popup or it has another class, and the step is then skipped.
  auto* popup = dynamic_cast<PurchasePopupCanvas*>(
      PopupMgr::Instance()->GetBasePopupCanvas(PopupType::purchase));
  if (!popup) return SkipStep(*this, "there is no purchase popup");

  touchData.targetTr = popup->yesBtn->GetNode();
  EndOnTouch([popup] {
    popup->OnClickedYes();
    InteriorInfoMgr::Instance()->interiorInfoCanvas->ActiveCanvas(false);
  });
}

void SelectRecipeTutorialStep::StartStep() {
  TutorialStep::StartStep();
  BakeryDisplayPanel* panel =
      BakeryShowcaseMgr::Instance()->showcaseWorldCanvas->showcaseMainPanel->GetDisplayPanel(
          menuKey);
  if (!panel) return SkipStep(*this, "no shelf holds that menu");

  touchData.targetTr = panel->GetNode();
  // EndOnTouch would end the step at the tap. Here it stays the running step for another second,
  // until the timer lifts the block and ends it.
  AskForTouch(*this, touchData, [this, panel] {
    panel->newRecipePanel->OnClickedPanel();
    Block();
    After(kRecipeOpeningSec, [this] { UnblockAndEnd(*this); });
  });
}

void TouchFreeBooterTutorialStep::StartStep() {
  TutorialStep::StartStep();
  const ProductData* product = ProductLoader::Instance().GetProductData(booterTargetKey);
  // This overlay is not reached through AskForTouch, so the check for a missing target is made
  // here.
  if (!product || !touchData.targetTr.Find()) return SkipStep(*this, "the booster is not on offer");

  auto& overlay = TutorialOverlay<TouchFreePanelTutorialCanvas>();
  overlay.SetData(touchData);
  overlay.StartTouch([this, product] {
    // The take is recorded under the product's key before the purchase starts. The step ends in
    // the purchase's callback, after the shop has been updated.
    DailyAdCount(booterTargetKey).lastTake.SetNow();
    UserProductLoader::Instance().PurchaseProduct(*product, [this] {
      ShopMgr::Instance()->UpdateMgr();
      EndStep();
    });
  });
}

void TouchMatchGameTutorialStep::StartStep() {
  TutorialStep::StartStep();
  if (!FindPiece(itemTutorialData)) return SkipStep(*this, "there is no such piece");

  auto& overlay = TutorialOverlay<TouchMatchGameItemtutorialCanvas>();
  overlay.SetData(itemTutorialData);
  // Capturing the reference binds the scene's overlay itself, not the local name, so it stays
  // usable after StartStep has returned.
  overlay.StartTouch([this, &overlay] {
    overlay.EndTouch();
    TouchPiece();
  });
}

void TouchMatchGameTutorialStep::TouchPiece() {
  const MatchGameMgr& puzzle = *MatchGameMgr::Instance();
  // Looked up afresh, since the piece found in StartStep may be gone or hidden by now.
  Item* piece = FindPiece(itemTutorialData);
  // A tap that the puzzle refuses never calls back.
  if (!piece || puzzle.startMatch || !puzzle.HasTurns()) {
    return SkipStep(*this, "the puzzle takes no tap");
  }
  Block();
  piece->TouchedItem([this] { UnblockAndEnd(*this); });
}
