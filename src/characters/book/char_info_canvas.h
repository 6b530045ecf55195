#pragma once

#include <string>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

class CustomerInfoPanel;
class Image;
class Label;
struct CustomerData;
struct RudeCustomerData;
struct SpecialCustomerData;

/// A window with a character's portrait, name and story.
class CharInfoPanel : public Component {
 public:
  void ActivePanel(bool active) { SetActive(active); }
  void SetCharacter(const std::string& key, const Sprite& thum);
  virtual void UpdatePanel() {}

  Image* thumImg = nullptr;
  Label* nameText = nullptr;
  Label* infoText = nullptr;
};

/// The book's window on a special customer.
class SpecialCustomerInfoPanel : public CharInfoPanel {
 public:
  void SetSpecialCustomerData(const SpecialCustomerData& data);
};

/// The book's window on a rude customer.
class RudeCustomerInfoPanel : public CharInfoPanel {
 public:
  void SetRude(const RudeCustomerData& data);
};

/// Shows one character over the book, in the window that suits its kind.
class CharInfoCanvas : public Component {
 public:
  void InitCanvas() { SetActive(false); }
  void OpenCustomer(const CustomerData& data);
  void OpenSpeicalCustomer(const SpecialCustomerData& data);
  void OpenRudeCustomer(const RudeCustomerData& data);
  void UpdateCanvas();
  void OnClickedCloseBtn() { SetActive(false); }

  CustomerInfoPanel* customerInfoPanel = nullptr;
  SpecialCustomerInfoPanel* specialInfoPanel = nullptr;
  RudeCustomerInfoPanel* rudeInfoPanel = nullptr;

 private:
  void Open(CharInfoPanel& panel);

  CharInfoPanel* curCharInfoPanel = nullptr;
};
