/*
 * Runs the book's screen, where a tab and its page are paired by having the same BookCategory. A
 * tap on a tab goes up to the canvas, which remembers the category and sends it to the pages and
 * the tabs, so that only the matching ones are shown as chosen. The remembered category lets a
 * later refresh redraw the page that is open.
 */
#include "characters/book/book_canvas.h"

#include "characters/book/book_pages.h"
#include "core/events/red_dot_mgr.h"
#include "core/player/user_customer_loader.h"
#include "core/player/user_rude_customer_loader.h"
#include "core/player/user_special_customer_loader.h"
#include "core/sound/sound_mgr.h"

void BookCategoryBtn::ActiveCategory(BookCategory current) {
  selectedObj->SetActive(current == bookCategory);
}

void BookCategoryBtn::OnClickedBtn() {
  PlayClick();
  SetRedDot(Badge(), false);
  bookCanvas.ActiveCategory(bookCategory);
}

RedDotCategory BookCategoryBtn::Badge() const {
  switch (bookCategory) {
    case BookCategory::special: return RedDotCategory::book_special;
    case BookCategory::rude: return RedDotCategory::book_rude;
    case BookCategory::customer: break;
  }
  return RedDotCategory::book_customer;
}

void BookCategoryMainPanel::StartGame() {
  for (BookCategoryPanel* page : bookCategoryPanels) page->StartGame();
}

void BookCategoryMainPanel::ActiveBookCategory(BookCategory category) {
  for (BookCategoryPanel* page : bookCategoryPanels) {
    page->ActivePanel(page->bookCategory == category);
  }
}

void BookCanvas::OpenBook() {
  SetActive(true);
  ActiveCategory(BookCategory::customer);
}

void BookCanvas::ActiveCategory(BookCategory category) {
  curBookCategory = category;
  mainPanel->ActiveBookCategory(category);
  for (BookCategoryBtn* tab : bookCategoryBtns) tab->ActiveCategory(category);
}

// Choosing the current category again is enough to redraw it, because showing a page refreshes its
// entries.
void BookCanvas::UpdateCanvas() {
  if (IsShown()) ActiveCategory(curBookCategory);
}

// The customers' page opens without a tap on its tab, so its red dot is cleared here, while the
// other two go out when their tabs are tapped. The lists of new characters are emptied only now,
// so the "new" marks stay while the player moves between pages.
void BookCanvas::CloseBtn() {
  SetRedDot(RedDotCategory::book_customer, false);
  SetActive(false);
  UserCustomerLoader::Instance().RemoveAllAddedNewCustomer();
  UserSpecialCustomerLoader::Instance().RemoveAllAddedNewCustomer();
  UserRudeCustomerLoader::Instance().RemoveAllAddedNewCustomer();
}
