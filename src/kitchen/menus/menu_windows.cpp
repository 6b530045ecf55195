/*
 * Opens the two menu windows and levels a menu up for gold. The manager looks up the player's
 * state by the menu's key; ShowMenu fills what both windows share, and the info window passes the
 * same menu and state on to its value panel and button. They are held by pointer, so both must
 * outlive their use here. A level-up changes that shared state and then redraws the window through
 * UpdateCanvas.
 */
#include "kitchen/menus/menu_windows.h"

#include "core/hud/currency_bar.h"
#include "core/player/user_menu_loader.h"
#include "core/sound/sound_mgr.h"
#include "core/text/text_loader.h"
#include "engine/base/saturate.h"
#include "engine/base/strings.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kitchen/menus/menu_catalogue.h"
#include "progression/quests/quest_mgr.h"
#include "world/benefits/benefit_mgr.h"
#include "world/tips/tip_mgr.h"
#include "world/wealth/currency_catalogue.h"

const MenuLvUpInfo* NextLevelOf(const UserMenuState& state) {
  return MenuLoader::Instance().GetMenuLvUpInfo(SaturatingAdd(state.lv, 1));
}

void MenuLvUpBtn::InitBtn(MenuInfoCanvas& canvas) {
  menuInfoCanvas = &canvas;
  GetNode().GetOrAdd<Button>().OnTap([this] { ClickBtn(); });
}

// Keeps the price and the right to level up for ClickBtn, which acts on what was last drawn. If
// the next level needs 50 points, 50 are enough and 49 are not. The price is looked up by the
// present level, not the next.
void MenuLvUpBtn::UpdatePanel() {
  const MenuLvUpInfo* next = NextLevelOf(*userMenuState);
  ableToLvUp = next && userMenuState->point >= next->point;
  priceData = PriceData(Currency::gold, menuData->GetUpgradePrice(userMenuState->lv));
  priceText->SetText(next ? CurrencyLoader::ConvertPrice(priceData.GetAmount()) : "MAX");
  pricePanel->SetActive(next != nullptr);
  maxPanel->SetActive(next == nullptr);
  bgImg->SetSprite(ableToLvUp && priceData.CanPay() ? activeBgSprite : inactiveBgSprite);
}

void MenuLvUpBtn::ClickBtn() {
  if (!ableToLvUp || !priceData.CheckAbleToPurchase(true)) return;
  PlayClick();
  PlaySound(SoundEffectName::lv_up);
  priceData.Spend("bakery", "goldlvup_" + menuData->key);
  StateMgr::Instance()->stateCanvas->goldPanel->UpdatePanel();
  UserMenuLoader::Instance().LvUpMenu(*userMenuState);
  BenefitMgr::Instance()->UpdateGame();
  TipMgr::Instance()->UpdateGame();
  // Also renews the button's price and right to level up. Without it, a second tap would be
  // charged the old level's price.
  menuInfoCanvas->UpdateCanvas();
  RefreshQuests();
  menuInfoCanvas->valuePanel->PlayValueEffect();
}

void MenuCanvas::ShowMenu(const MenuData& menu, UserMenuState& state, Action onClosed) {
  Show(std::move(onClosed));
  menuData = &menu;
  userMenuState = &state;
  nameText->SetText(DisplayName(menu.key));
  infoText->SetText(Localized(menu.key + "_info"));
  menuImg->SetSprite(menu.thum);
  effectInfoContainer->SetMenuData(menu, state);
}

void MenuInfoCanvas::InitCanvas() {
  lvUpBtn->InitBtn(*this);
  MenuCanvas::InitCanvas();
}

// ShowMenu comes first because UpdateCanvas returns at once while the window is hidden or has no
// menu. The panel and the button need their data before it, since it redraws both.
void MenuInfoCanvas::OpenMenuInfo(const MenuData& menu, UserMenuState& state, Action onClosed) {
  ShowMenu(menu, state, std::move(onClosed));
  valuePanel->SetMenuData(menu, state);
  lvUpBtn->SetMenuData(menu, state);
  UpdateCanvas();
}

void MenuInfoCanvas::UpdateCanvas() {
  if (!IsShown() || !menuData) return;
  const UserMenuState& state = *userMenuState;
  menuImg->color = state.own ? Color::White() : unownedTint;
  // The game opens this window only for menus that are owned; the level of one that is not is left
  // as it was.
  if (state.own) lvText->SetText(Format("Lv.{0}", state.lv));

  const MenuLvUpInfo* next = NextLevelOf(state);
  // With 30 points of 40 the bar is 0.75 full. At 50 of 40 it is full while the text still reads
  // 50/40, and at the top level it is full beside MAX.
  const bool earning = next && state.point < next->point;
  stateBarImg->SetFillAmount(earning ? static_cast<float>(state.point) / next->point : 1);
  pointStateText->SetText(next ? Format("{0}/{1}", state.point, next->point) : "MAX");
  valuePanel->UpdatePanel();
  lvUpBtn->UpdatePanel();
}

void MenuInfoMgr::Awake() {
  menuInfoCanvas->InitCanvas();
  menuSimpleCanvas->InitCanvas();
}

void MenuInfoMgr::OpenMenu(const MenuData& menu, Action onClosed) {
  // Without a saved state for the key nothing opens, and onClosed is dropped without being called.
  if (UserMenuState* state = UserMenuLoader::Instance().GetUserMenuState(menu.key)) {
    menuInfoCanvas->OpenMenuInfo(menu, *state, std::move(onClosed));
  }
}

void MenuInfoMgr::OpenMenuSimple(const MenuData& menu, Action onClosed) {
  if (UserMenuState* state = UserMenuLoader::Instance().GetUserMenuState(menu.key)) {
    menuSimpleCanvas->OpenMenuSimpleInfo(menu, *state, std::move(onClosed));
  }
}
