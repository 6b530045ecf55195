/*
 * Shows one character at a time in the window for its kind. Each Open call fills the matching
 * panel with the fixed portrait and texts, then makes it the current one and hides the other two.
 * Later refreshes go to the current panel alone, and only CustomerInfoPanel has changing state to
 * redraw; the other two inherit an UpdatePanel that does nothing.
 */
#include "characters/book/char_info_canvas.h"

#include "characters/book/customer_info.h"
#include "characters/rude/rude_customer_catalogue.h"
#include "characters/special/special_customer_catalogue.h"
#include "core/text/text_loader.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

// The key leads to both texts: "x" gives "x_name" and "x_info".
void CharInfoPanel::SetCharacter(const std::string& key, const Sprite& thum) {
  thumImg->SetSprite(thum);
  nameText->SetText(Localized(key + "_name"));
  infoText->SetText(Localized(key + "_info"));
}

void SpecialCustomerInfoPanel::SetSpecialCustomerData(const SpecialCustomerData& data) {
  SetCharacter(data.key, data.thum);
}

void RudeCustomerInfoPanel::SetRude(const RudeCustomerData& data) {
  SetCharacter(data.key, data.thum);
}

void CharInfoCanvas::OpenCustomer(const CustomerData& data) {
  customerInfoPanel->SetCustomerData(data);
  Open(*customerInfoPanel);
}

void CharInfoCanvas::OpenSpeicalCustomer(const SpecialCustomerData& data) {
  specialInfoPanel->SetSpecialCustomerData(data);
  Open(*specialInfoPanel);
}

void CharInfoCanvas::OpenRudeCustomer(const RudeCustomerData& data) {
  rudeInfoPanel->SetRude(data);
  Open(*rudeInfoPanel);
}

// The current panel is kept after closing, so the check for being shown avoids redrawing a hidden
// window. The pointer is null until the first Open.
void CharInfoCanvas::UpdateCanvas() {
  if (IsShown() && curCharInfoPanel) curCharInfoPanel->UpdatePanel();
}

void CharInfoCanvas::Open(CharInfoPanel& panel) {
  curCharInfoPanel = &panel;
  customerInfoPanel->ActivePanel(&panel == customerInfoPanel);
  specialInfoPanel->ActivePanel(&panel == specialInfoPanel);
  rudeInfoPanel->ActivePanel(&panel == rudeInfoPanel);
  // Must come before UpdateCanvas, which does nothing while the canvas is hidden.
  SetActive(true);
  UpdateCanvas();
}
