/*
 * Spreads the offers of one slot over cards that already exist, and shows a list only when it
 * serves the offer's kind. InitPanel has to gather the cards first; after that
 * SetInteriorProductData hands out the offers and UpdatePanel refreshes the active cards. Tables
 * also get a note on their second chair.
 */
#include "shop/interiors/interior_lists.h"

#include "core/text/text_loader.h"
#include "engine/base/strings.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "shop/interiors/interior_catalogue.h"
#include "shop/interiors/interior_offer_panel.h"

void InteriorBaseListPanel::InitPanel() {
  // Cards may be hidden when this runs, and one left out here would get no offer later.
  basePanels = GetNode().FindAllInChildren<InteriorBasePanel>(Search::includeHidden);
}

void InteriorBaseListPanel::OpenInteriorInfo() { scrollRect->SetOffset(0); }

void InteriorBaseListPanel::SetInteriorProductData(const InteriorProductData& offer) {
  ActivePanel(Serves(offer));
  if (!IsActive()) return;

  // This is a copy, so sorting leaves the catalogue's order alone. The stable sort keeps table
  // order where sortingOrder is equal.
  auto offers = InteriorLoader::Instance().GetInteriorProductDatas(offer.placeType);
  std::ranges::stable_sort(offers, {}, &InteriorProductData::sortingOrder);
  for (size_t i = 0; i < basePanels.size(); ++i) {
    // Cards beyond the last offer get null, so that none keeps an offer of the slot shown before.
    basePanels[i]->SetInteriorProductData(i < offers.size() ? offers[i] : nullptr);
  }
}

void InteriorBaseListPanel::UpdatePanel() {
  if (!IsActive()) return;
  for (InteriorBasePanel* panel : basePanels) {
    if (panel->IsActive()) panel->UpdatePanel();
  }
}

bool InteriorOtherListPanel::Serves(const InteriorProductData& offer) const {
  return offer.interiorType != InteriorType::table;
}

void InteriorUnlockChairPanel::UpdatePanel() {
  const std::string placeName = Localized(NameOf(placeType));
  const bool unlocked = HasSecondChair(placeType);
  unlockedPanelObj->SetActive(unlocked);
  unlockText->SetText(Format(Localized("message_chair_unlock_info"), placeName));
  lockedPanelObj->SetActive(!unlocked);
  lockedText->SetText(Format(Localized("message_chair_locked"), placeName));
}

bool InteriorTableListPanel::Serves(const InteriorProductData& offer) const {
  return offer.interiorType == InteriorType::table;
}

void InteriorTableListPanel::SetInteriorProductData(const InteriorProductData& offer) {
  // The base call comes first because it decides whether this list is active.
  InteriorBaseListPanel::SetInteriorProductData(offer);
  if (IsActive()) unlockChairPanel->placeType = offer.placeType;
}

void InteriorTableListPanel::UpdatePanel() {
  InteriorBaseListPanel::UpdatePanel();
  if (IsActive()) unlockChairPanel->UpdatePanel();
}
