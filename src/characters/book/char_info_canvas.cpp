#include "characters/book/char_info_canvas.h"

#include "characters/book/customer_info.h"
#include "characters/rude/rude_customer_catalogue.h"
#include "characters/special/special_customer_catalogue.h"
#include "core/text/text_loader.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

void CharInfoPanel::SetCharacter(const std::string& key, const Sprite& thum) {
  const TextLoader& texts = TextLoader::Instance();
  thumImg->SetSprite(thum);
  nameText->SetText(texts.GetText(key + "_name"));
  infoText->SetText(texts.GetText(key + "_info"));
}

void CharInfoCanvas::OpenCustomer(const CustomerData& data) {
  customerInfoPanel->SetCustomerData(data);
  Open(*customerInfoPanel);
}

void CharInfoCanvas::OpenSpeicalCustomer(const SpecialCustomerData& data) {
  visitorInfoPanel->SetCharacter(data.key, data.thum);
  Open(*visitorInfoPanel);
}

void CharInfoCanvas::OpenRudeCustomer(const RudeCustomerData& data) {
  visitorInfoPanel->SetCharacter(data.key, data.thum);
  Open(*visitorInfoPanel);
}

void CharInfoCanvas::UpdateCanvas() {
  if (IsShown() && curCharInfoPanel) curCharInfoPanel->UpdatePanel();
}

void CharInfoCanvas::Open(CharInfoPanel& panel) {
  curCharInfoPanel = &panel;
  customerInfoPanel->ActivePanel(&panel == customerInfoPanel);
  visitorInfoPanel->ActivePanel(&panel == visitorInfoPanel);
  SetActive(true);
  UpdateCanvas();
}
