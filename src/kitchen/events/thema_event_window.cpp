/*
 * Runs the event window: opening it looks up the event, shows the window and hands the same
 * catalogue row to the stock counters, the puzzle button and the prize slots. SetEventData binds
 * the data and UpdateCanvas repaints it, so a change in the player's stock or claims needs only
 * the latter. The row is kept as a pointer that opening sets, and the info and puzzle buttons rely
 * on that.
 */
#include "kitchen/events/thema_event_window.h"

#include <algorithm>

#include "core/player/user_ingredient_loader.h"
#include "core/player/user_thema_event_loader.h"
#include "core/popups/popup_mgr.h"
#include "core/sound/sound_mgr.h"
#include "core/text/text_loader.h"
#include "engine/base/log.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "kitchen/events/thema_event_catalogue.h"
#include "kitchen/events/thema_event_mgr.h"
#include "kitchen/events/thema_event_slot.h"
#include "kitchen/garden_menu/garden_menu.h"
#include "kitchen/ingredients/ingredient_inventory.h"
#include "kitchen/puzzle/puzzle_entry.h"
#include "shop/interiors/interior_canvas.h"
#include "shop/interiors/interior_info_canvas.h"
#include "shop/interiors/interior_info_mgr.h"
#include "shop/interiors/interior_mgr.h"
#include "world/areas/area_mgr.h"
#include "world/facilities/facility.h"
#include "world/facilities/facility_mgr.h"

void ThemaEventIngredientMainPanel::SetThemaEvent(const ThemaEventData& event) {
  const auto ingredients = IngredientLoader::Instance().GetIngredientDatas(event.puzzleType);
  ingredientInventoryPanels.Show(ingredients.size());
  for (size_t i = 0; i < ingredients.size(); ++i) {
    ingredientInventoryPanels[i].SetIngredientData(
        ingredients[i],
        UserIngredientLoader::Instance().GetUserIngredientState(ingredients[i]->key));
  }
}

void ThemaEventIngredientMainPanel::UpdatePanel() {
  for (IngredientInventoryPanel* panel : ingredientInventoryPanels.All()) {
    // The pool can hold spare panels from an event with more ingredients; those are inactive and
    // keep their old data.
    if (panel->IsActive()) panel->UpdatePanel();
  }
}

void ThemaEventPuzzleBtn::SetThemaEventData(const ThemaEventData& event) {
  themaEventData = &event;
  iconImg->SetSprite(event.icon);
}

void ThemaEventPuzzleBtn::OnClickedBtn() {
  // Hides the window directly instead of through OnClickedClose, so neither the facilities'
  // effects nor the end callback run on the way to the puzzle.
  ThemaEventMgr::Instance()->themaEventCanvas->ActiveCanvas(false);
  // These may have sent the player to the event, and are still open behind it.
  InteriorInfoMgr::Instance()->interiorInfoCanvas->ActiveCanvas(false);
  InteriorMgr::Instance()->interiorCanvas->ActiveCanvas(false);
  GardenMenuMgr::Instance()->menuCanvas->ActiveCanvas(false);
  PopupMgr::Instance()->ClosePopup(PopupType::complete_purchase);
  EnterPuzzle(themaEventData->puzzleType, AreaMgr::Instance()->curAreaType);
}

void ThemaEventCanvas::OpenThemaEvent(ThemaEventType type) {
  const ThemaEventData* event = ThemaEventLoader::Instance().GetThemaEventData(type);
  if (!event) return;
  // Must come before SetEventData, which ends in UpdateCanvas: that returns at once while the
  // window is hidden, and the slots would be bound but not painted.
  Show();
  SetEventData(*event);
}

void ThemaEventCanvas::SetEventData(const ThemaEventData& event) {
  themaEventData = &event;
  mainPanel->SetThemaEvent(event);
  puzzleBtn->SetThemaEventData(event);
  bgImg->SetSprite(event.canvasBgSprite);
  contentsBgImg->color = event.contentsBgColor;
  eventText->SetText(Localized(NameOf(event.type)));

  auto slots = ThemaEventLoader::Instance().GetThemaEventSlotDatas(event.type);
  // Unclaimed prizes come first, and both groups keep their order: with A and C claimed, A B C D
  // becomes B D A C. UpdateCanvas does not sort, so a prize claimed while the window is open stays
  // where it is.
  std::ranges::stable_partition(slots, [](const ThemaEventSlotData* slot) {
    return !UserThemaEventLoader::Instance().GetUserThemaEventSlot(slot->key).rewarded;
  });
  themaEventSlotPanels.Show(slots.size());
  for (size_t i = 0; i < slots.size(); ++i) themaEventSlotPanels[i].SetSlotData(event, *slots[i]);
  // The view is reused, so it would otherwise keep the scroll position of the last visit.
  scrollView->SetOffset(0);
  UpdateCanvas();
}

void ThemaEventCanvas::UpdateCanvas() {
  // Nothing is lost by skipping a hidden window, since opening it binds and paints everything
  // again.
  if (!IsShown()) return;
  mainPanel->UpdatePanel();
  for (ThemaEventSlotPanel* panel : themaEventSlotPanels.All()) panel->UpdateUI();
}

void ThemaEventCanvas::OnClickedClose() {
  Log::Info("OnClickedClose()");
  for (const FacilityType type : {FacilityType::bakery, FacilityType::garden}) {
    if (Facility* facility = FacilityMgr::Instance()->GetFacility(type)) {
      facility->ShowPurchasedEffect();
    }
  }
  // A slot's offers may lie open behind, and list a prize that was just claimed.
  InteriorInfoMgr::Instance()->UpdateGame();
  // Comes last, so the screens behind are up to date before the window disappears and the end
  // callback runs.
  InfoWindow::OnClickedClose();
}

void ThemaEventCanvas::OnClickedInfo() {
  PlayClick();
  // The popup learns which event to announce from the name, such as e_halloween.
  PopupMgr::Instance()->OpenPopup(PopupType::themaEventPB, NameOf(themaEventData->type));
}
