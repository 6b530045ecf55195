/*
 * Connects the book to the rest of the game. Waking hides both windows, StartGame fills the pages,
 * and UpdateGame passes a change in the player's state on to whichever window is open. The HUD
 * button opens the book and follows the changes of area.
 */
#include "characters/book/book_mgr.h"

#include "characters/book/book_canvas.h"
#include "characters/book/char_info_canvas.h"
#include "characters/customers/customer_catalogue.h"
#include "core/events/red_dot_mgr.h"
#include "core/player/user_customer_loader.h"
#include "core/sound/sound_mgr.h"
#include "world/areas/area_type.h"

namespace {

bool IsCafe(AreaType area) { return area == AreaType::bakery || area == AreaType::garden; }

bool CanBecomeRegular(const CustomerData& data) {
  const UserCustomerState* state = UserCustomerLoader::Instance().GetUserCustomerState(data.key);
  return state && state->own && state->CheckAbleToRegular();
}

}  // namespace

void BookOpenBtn::OnClickedBtn() {
  PlayClick();
  SetRedDot(RedDotCategory::book, false);
  BookMgr::Instance()->OpenBook();
}

void BookMgr::Awake() {
  bookCanvas->InitCanvas();
  charInfoCanvas->InitCanvas();
}

void BookMgr::StartGame() {
  bookCanvas->StartGame();
  // One customer who is owned and ready to become a regular is enough. The dot is only lit here; a
  // tap on the HUD button puts it out.
  if (std::ranges::any_of(CustomerLoader::Instance().GetCustomerDatas(), CanBecomeRegular)) {
    SetRedDot(RedDotCategory::book, true);
  }
}

void BookMgr::UpdateGame() {
  bookCanvas->UpdateCanvas();
  charInfoCanvas->UpdateCanvas();
}

void BookMgr::OpenBook() { bookCanvas->OpenBook(); }

// The button goes at the start of a switch but returns only in FinishSwitch. For the bakery or the
// garden nothing happens here.
void BookMgr::StartSwitch(AreaType area) {
  if (!IsCafe(area)) bookOpenBtn->ActiveBtn(false);
}

void BookMgr::FinishSwitch(AreaType area) {
  if (IsCafe(area)) bookOpenBtn->ActiveBtn(true);
}
