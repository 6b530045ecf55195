/*
 * Draws what is special about an ordinary customer: the two habits, the favor gathered so far and
 * the step to becoming a regular. The book's page and the small window both use
 * CustomerEffectInfoContainer, while the favor bar and the button belong to the page alone. The
 * catalogue row gives the fixed part and UserCustomerLoader the player's part, which is read again
 * at each refresh. Registering a regular changes that state and then refreshes the whole book
 * through BookMgr.
 */
#include "characters/book/customer_info.h"

#include "characters/book/book_mgr.h"
#include "characters/customers/customer_catalogue.h"
#include "characters/customers/customer_mgr.h"
#include "characters/effect_detail.h"
#include "core/player/user_customer_loader.h"
#include "core/settings/game_setting.h"
#include "core/sound/sound_mgr.h"
#include "core/text/text_loader.h"
#include "engine/base/strings.h"
#include "engine/scene/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progression/unlocks/unlock_mgr.h"

namespace {

constexpr float kHighlightScale = 1.1f;
constexpr float kHighlightGrowSec = 0.3f;
constexpr float kHighlightShrinkSec = 0.2f;

// The customer must have a state in the loader, since the result is a reference to it and not a
// copy.
const UserCustomerState& StateOf(const CustomerData& data) {
  return *UserCustomerLoader::Instance().GetUserCustomerState(data.key);
}

}  // namespace

void CustomerEffectInfoPanel::SetEffectDatail(const EffectDetail& detail) {
  titleText->SetText(detail.title);
  contentsText->SetText(detail.contents);
}

void CustomerEffectInfoContainer::UpdatePanel(const CustomerData& data,
                                              const UserCustomerState& state) {
  const CustomerMgr& habits = *CustomerMgr::Instance();

  EffectDetail normal{Localized("word_normal_effect"), ""};
  habits.GetCustomerActionInfo(data.normalActionType)
      .SetEffectDetail(normal, data.normalActionValue);
  normalPanel->SetEffectDatail(normal);

  EffectDetail regular{Localized("word_regular_effect"), "???"};
  if (state.regular) {
    habits.GetCustomerActionInfo(data.regularActionType)
        .SetEffectDetail(regular, data.regularActionValue);
  }
  regularPanel->SetEffectDatail(regular);
}

// The line grows to 1.1 in 0.3 seconds, and only then shrinks back to 1 in 0.2, half a second in
// all.
void CustomerEffectInfoContainer::PlayRegularInfoEffect() {
  Node& line = regularPanel->GetNode();
  TweenScale(line, kHighlightScale, kHighlightGrowSec).OnComplete([&line] {
    TweenScale(line, 1, kHighlightShrinkSec);
  });
}

// The answer is kept for OnClickedBtn, so the button acts on what it last showed.
void CustomerRegisterRegularBtn::UpdateBtn(const UserCustomerState& state) {
  ableToLvUp = state.CheckAbleToRegular();
  btnBgImg->SetSprite(ableToLvUp ? activeBtnSprite : inactiveBtnSprite);
}

void CustomerRegisterRegularBtn::OnClickedBtn() {
  if (!ableToLvUp) return;
  PlayClick();
  PlaySound(SoundEffectName::lv_up);
  const CustomerData* data = customerInfoPanel.customerData;
  // The highlight is handed over as a callback, so UnlockMgr decides when it plays.
  UnlockMgr::Instance()->OpenUnlockRegular(
      data, [this] { customerInfoPanel.infoContainer->PlayRegularInfoEffect(); });
  // Must come before UpdateGame, which reads the state again: the habit is then revealed, the
  // regular mark appears and the favor panel with this button is hidden.
  UserCustomerLoader::Instance().RegisterRegular(data->key);
  BookMgr::Instance()->UpdateGame();
}

// A regular has nothing left to gather, so the whole panel goes, button included.
void CustomerFavoritePanel::UpdatePanel(const UserCustomerState& state) {
  SetActive(!state.regular);
  constexpr int kNeeded = GameSetting::standard_regular_favorite;
  favoriteStateText->SetText(Format("{0}/{1}", state.favorite, kNeeded));
  // The cast keeps the fraction. Dividing whole numbers would leave the bar empty until `favorite`
  // reached kNeeded.
  barImg->SetFillAmount(static_cast<float>(state.favorite) / kNeeded);
  registerRegularBtn->UpdateBtn(state);
}

// Sets only what never changes for the customer. CharInfoCanvas calls UpdatePanel afterwards for
// the rest, which needs `customerData` from here.
void CustomerInfoPanel::SetCustomerData(const CustomerData& data) {
  customerData = &data;
  SetCharacter(data.key, data.thum);
}

void CustomerInfoPanel::UpdatePanel() {
  const UserCustomerState& state = StateOf(*customerData);
  regularIconObj->SetActive(state.regular);
  favoritePanel->UpdatePanel(state);
  infoContainer->UpdatePanel(*customerData, state);
}

void CustomerSimpleCanvas::OpenCustomerSimple(const CustomerData& data, Action closeCallback) {
  ActiveCanvas(true);
  charInfoPanel->SetCharacter(data.key, data.thum);
  infoContainer->UpdatePanel(data, StateOf(data));
  endCallback = std::move(closeCallback);
}

// The window is hidden first, so a callback that opens it again for another customer is not
// undone. The callback is taken out of the field before it is called, which leaves the field free
// for a new one.
void CustomerSimpleCanvas::OnClickedCloseBtn() {
  ActiveCanvas(false);
  endCallback.Take()();
}
