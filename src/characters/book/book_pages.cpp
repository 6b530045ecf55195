/*
 * Fills the book's pages from the catalogues and draws each entry from the player's state.
 * StartGame of a page takes one entry from its pool for each catalogue row, and the entry keeps a
 * pointer to that row. What the player has done is read anew in UpdatePanel, which runs when the
 * entry is filled and whenever its page is shown. A tap on an entry hands the kept row to the info
 * window.
 */
#include "characters/book/book_pages.h"

#include "characters/book/book_mgr.h"
#include "characters/book/char_info_canvas.h"
#include "characters/customers/customer_catalogue.h"
#include "characters/rude/rude_customer_catalogue.h"
#include "characters/special/special_customer_catalogue.h"
#include "core/player/user_customer_loader.h"
#include "core/player/user_rude_customer_loader.h"
#include "core/player/user_special_customer_loader.h"
#include "core/sound/sound_mgr.h"
#include "core/text/text_loader.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace {

CharInfoCanvas& InfoWindow() { return *BookMgr::Instance()->charInfoCanvas; }

}  // namespace

// An unmet character stays a silhouette and opens nothing, which also keeps its name and story
// hidden. `own` is as fresh as the last Show.
void BookPanel::OnClickedBtn() {
  if (!own) return;
  PlayClick();
  OpenInfo();
}

// The key must be set before UpdatePanel, which looks up the player's state by it.
void BookPanel::SetCharacter(const std::string& characterKey, const Sprite& thum) {
  key = characterKey;
  GetNode().SetName("Entry_" + key);
  thumImg->SetSprite(thum);
  UpdatePanel();
}

void BookPanel::Show(bool isOwned, bool isNew) {
  own = isOwned;
  newMarkObj->SetActive(isNew);
  thumImg->color = own ? Color::White() : silhouetteTint;
  nameText->SetText(own ? Localized(key + "_name") : "???");
}

// Where a customer comes from is fixed in the catalogue, so this mark is set once here and not in
// UpdatePanel.
void CustomerBookPanel::SetCustomerData(const CustomerData& data) {
  customerData = &data;
  const AcquisitionType source = data.acquisitionType;
  eventObj->SetActive(source == AcquisitionType::reward_event ||
                      source == AcquisitionType::set_package ||
                      source == AcquisitionType::thema_event);
  SetCharacter(data.key, data.thum);
}

// Needs a state for the key in the loader even when the customer is not owned yet, because `own`
// is itself part of that state.
void CustomerBookPanel::UpdatePanel() {
  UserCustomerLoader& customers = UserCustomerLoader::Instance();
  const UserCustomerState& state = *customers.GetUserCustomerState(key);
  Show(state.own, customers.CheckAddedNewCustomer(key));
  regularObj->SetActive(state.own && state.regular);
  ableToLvUpMarkObj->SetActive(state.CheckAbleToRegular());
}

void CustomerBookPanel::OpenInfo() const { InfoWindow().OpenCustomer(*customerData); }

void SpecialBookPanel::SetSpecialCustomerData(const SpecialCustomerData& data) {
  specialCustomerData = &data;
  SetCharacter(data.key, data.thum);
}

void SpecialBookPanel::UpdatePanel() {
  UserSpecialCustomerLoader& specials = UserSpecialCustomerLoader::Instance();
  Show(specials.CheckOwn(key), specials.CheckAddedNewCustomer(key));
}

void SpecialBookPanel::OpenInfo() const { InfoWindow().OpenSpeicalCustomer(*specialCustomerData); }

void RudeBookPanel::SetRudeCustomerData(const RudeCustomerData& data) {
  rudeCustomerData = &data;
  SetCharacter(data.key, data.thum);
}

void RudeBookPanel::UpdatePanel() {
  UserRudeCustomerLoader& rudes = UserRudeCustomerLoader::Instance();
  Show(rudes.CheckOwn(key), rudes.CheckAddedNewCustomer(key));
}

void RudeBookPanel::OpenInfo() const { InfoWindow().OpenRudeCustomer(*rudeCustomerData); }

// Hidden pages are not refreshed. They catch up here when they are next shown, so a change made
// meanwhile needs no message to them.
void BookCategoryPanel::ActivePanel(bool active) {
  SetActive(active);
  if (!active) return;
  for (BookPanel* entry : GetNode().FindAllInChildren<BookPanel>()) entry->UpdatePanel();
}

// Hiding the old entries first lets the pool hand them out again, so a second StartGame does not
// list anyone twice. The entries point into the catalogue, whose rows must stay where they are.
void CustomerBookCategoryPanel::StartGame() {
  customerBookPanels.HideAll();
  for (const CustomerData* data : InBookOrder(CustomerLoader::Instance().GetCustomerDatas())) {
    customerBookPanels.Take().SetCustomerData(*data);
  }
}

void SpecialBookCategoryPanel::StartGame() {
  specialBookPanels.HideAll();
  for (const auto& data : SpecialCustomerLoader::Instance().GetSpecialCustomerDatas()) {
    specialBookPanels.Take().SetSpecialCustomerData(data);
  }
}

void RudeBookCategoryPanel::StartGame() {
  rudeBookPanels.HideAll();
  for (const auto& data : RudeCustomerLoader::Instance().GetRudeCustomerDatas()) {
    rudeBookPanels.Take().SetRudeCustomerData(data);
  }
}

// Sorts pointers, so the catalogue itself keeps its order, and the result is valid only while
// `customers` is neither changed nor destroyed. Rows A, B and C with orders 2, 1 and 2 come out as
// B, A, C.
std::vector<const CustomerData*> InBookOrder(const std::vector<CustomerData>& customers) {
  std::vector<const CustomerData*> sorted;
  for (const CustomerData& data : customers) sorted.push_back(&data);
  std::ranges::stable_sort(sorted, {}, &CustomerData::order);
  return sorted;
}
