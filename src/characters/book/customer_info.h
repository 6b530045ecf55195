#pragma once

#include "characters/book/char_info_canvas.h"

struct EffectDetail;
struct UserCustomerState;

/// One habit of a customer, in words.
class CustomerEffectInfoPanel : public Component {
 public:
  void SetEffectDatail(const EffectDetail& detail);

  Label* titleText = nullptr;
  Label* contentsText = nullptr;
};

/// A customer's two habits. The second is a secret until it is a regular.
class CustomerEffectInfoContainer : public Component {
 public:
  void UpdatePanel(const CustomerData& data, const UserCustomerState& state);
  /// Draws the eye to the second.
  void PlayRegularInfoEffect();

  CustomerEffectInfoPanel* normalPanel = nullptr;
  CustomerEffectInfoPanel* regularPanel = nullptr;
};

/// Makes the customer of the page a regular. Until it is fond enough, it is grey and deaf.
class CustomerRegisterRegularBtn : public Component {
 public:
  explicit CustomerRegisterRegularBtn(CustomerInfoPanel& page) : customerInfoPanel(page) {}

  void UpdateBtn(const UserCustomerState& state);
  void OnClickedBtn();

  Image* btnBgImg = nullptr;
  Sprite activeBtnSprite;
  Sprite inactiveBtnSprite;

 private:
  CustomerInfoPanel& customerInfoPanel;
  bool ableToLvUp = false;
};

/// How far a customer is from becoming a regular. It is hidden once it is one.
class CustomerFavoritePanel : public Component {
 public:
  void UpdatePanel(const UserCustomerState& state);

  Label* favoriteStateText = nullptr;
  Image* barImg = nullptr;
  CustomerRegisterRegularBtn* registerRegularBtn = nullptr;
};

/// The book's window on an ordinary customer.
class CustomerInfoPanel : public CharInfoPanel {
 public:
  void SetCustomerData(const CustomerData& data);
  void UpdatePanel() override;

  CustomerFavoritePanel* favoritePanel = nullptr;
  CustomerEffectInfoContainer* infoContainer = nullptr;
  Node* regularIconObj = nullptr;

  const CustomerData* customerData = nullptr;
};

/// A look at a customer from outside the book, as for one that a furniture set would bring.
class CustomerSimpleCanvas : public Component {
 public:
  void InitCanvas() { ActiveCanvas(false); }
  void ActiveCanvas(bool active) { SetActive(active); }
  void OpenCustomerSimple(const CustomerData& data, Action closeCallback);
  void OnClickedCloseBtn();

  CharInfoPanel* charInfoPanel = nullptr;
  CustomerEffectInfoContainer* infoContainer = nullptr;

 private:
  Action endCallback;
};
