/*
 * Fills the small panels that show a menu's price, level, orders and followers. `SetMenuData`
 * binds a panel to a catalogue row and the player's state, and `UpdatePanel` reads them again, so
 * a change of level or orders needs no new binding. The effect containers instead build a list of
 * title and text pairs and spread it over a fixed set of panels.
 */
#include "kitchen/menus/menu_panels.h"

#include "core/player/user_menu_loader.h"
#include "core/sound/sound_mgr.h"
#include "core/text/text_loader.h"
#include "engine/base/strings.h"
#include "engine/scene/node.h"
#include "engine/scene/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kitchen/menus/menu_catalogue.h"
#include "kitchen/menus/menu_windows.h"

namespace {

constexpr float kPulseScale = 1.05f;
constexpr float kPulseUpSec = 0.3f;
constexpr float kPulseDownSec = 0.2f;

}  // namespace

void MenuPanel::SetMenuData(const MenuData& menu, UserMenuState& state) {
  MenuPart::SetMenuData(menu, state);
  thumImg->SetSprite(menu.thum);
}

void MenuPanel::UpdatePanel() {
  // A slot without a state shows no dot.
  ableToLvUpRedDotObj->SetActive(userMenuState && userMenuState->CheckAbleToLvUp());
}

void MenuPanel::OnClickedPanel() {
  // An empty slot ignores the tap, without even a click sound.
  if (!menuData) return;
  PlayClick();
  MenuInfoMgr::Instance()->OpenMenu(*menuData, RefreshSlots);
}

void MenuValuePanel::SetMenuData(const MenuData& menu, UserMenuState& state) {
  MenuPart::SetMenuData(menu, state);
  // A menu the player doesn't own hides the panel, and `UpdatePanel` then skips it.
  ActivePanel(state.own);
}

void MenuValuePanel::UpdatePanel() {
  if (!IsActive() || !menuData) return;
  pointText->SetText(std::to_string(userMenuState->point));
  std::string price = std::to_string(menuData->GetValue(userMenuState));
  const MenuLvUpInfo* next = NextLevelOf(*userMenuState);
  // There is no next level at the top. If the next one needs 30 orders, 29 show the current price
  // alone, while 30 add the next level's price in another color.
  if (next && userMenuState->point >= next->point) {
    price += "><color=#FAC648>" + std::to_string(menuData->GetValue(next->lv));
  }
  priceText->SetText(std::move(price));
}

void MenuValuePanel::PlayValueEffect() {
  Node& price = priceText->GetNode();
  // A pulse started during another takes over from the current scale; it still ends at 1.
  KillTweens(price);
  // The capture refers to the node itself, not to the local name, so it holds after this method
  // returns for as long as the node lives.
  TweenScale(price, kPulseScale, kPulseUpSec).OnComplete([&price] {
    TweenScale(price, 1, kPulseDownSec);
  });
}

void MenuLevelPanel::UpdatePanel() {
  if (!userMenuState || !userMenuState->own) return;
  const MenuLvUpInfo* next = NextLevelOf(*userMenuState);
  // Names the level to come rather than the present one, or "MAX" when none is left.
  lvText->SetText(next ? Format("Lv.{0}", next->lv) : "MAX");
}

void MenuFollowPanel::SetMenuData(const MenuData& menu) {
  followText->SetText(std::to_string(menu.follow));
}

void MenuEffectInfoPanel::SetEffectInfo(const MenuEffectInfo& info) {
  titleText->SetText(info.title);
  contentsText->SetText(info.contents);
}

void MenuEffectInfoContainer::SetMenuData(const MenuData& menu, const UserMenuState& state) {
  const std::vector<MenuEffectInfo> menuEffectInfos = Describe(menu, state);
  // Spare panels are hidden and surplus facts dropped: two facts on three panels hide the third,
  // and on one panel only the first fact shows.
  for (size_t i = 0; i < effectInfoPanels.size(); ++i) {
    effectInfoPanels[i]->SetActive(i < menuEffectInfos.size());
    if (i < menuEffectInfos.size()) effectInfoPanels[i]->SetEffectInfo(menuEffectInfos[i]);
  }
}

std::vector<MenuEffectInfo> MenuEffectInfoContainer::Describe(const MenuData& menu,
                                                              const UserMenuState&) const {
  return {{Localized("word_follow"), Format("<sprite=0>+{0}", menu.follow)}};
}

std::vector<MenuEffectInfo> MenuSimpleInfoContainer::Describe(const MenuData& menu,
                                                              const UserMenuState& state) const {
  // Starts from the base's list, so the followers come first and the price second.
  std::vector<MenuEffectInfo> facts = MenuEffectInfoContainer::Describe(menu, state);
  facts.push_back({Localized("word_price"), std::to_string(menu.GetValue(state.lv))});
  return facts;
}
