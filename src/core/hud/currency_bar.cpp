/*
 * Shows the player's followers, gold and crystals. The counters start at 0 when the bar wakes;
 * `UpdatePanel` then jumps to the total held by `User`, while `CountUp` adds to the number on
 * show. They only display amounts and never change what the player owns.
 */
#include "core/hud/currency_bar.h"

#include "core/player/user.h"
#include "core/player/user_lv_loader.h"
#include "core/sound/sound_mgr.h"
#include "engine/base/saturate.h"
#include "engine/graphics/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "progression/levels/lv_mgr.h"
#include "shop/screen/shop_mgr.h"
#include "world/areas/area_type.h"
#include "world/wealth/currency_catalogue.h"

void CurrencyCounter::InitPanel() {
  Show(0);
  GetNode().GetOrAdd<Button>().OnTap([this] { OnClicked(); });
}

void CurrencyCounter::OnClicked() { ShopMgr::Instance()->OpenCurrencyPage(); }

void CurrencyCounter::CountUp(int value) {
  anim->SetTrigger("active");
  // With 90 shown, a total of 100 and a value of 25, this shows 100 and not 115. The saturating
  // sum keeps a huge value from overflowing before the total caps it.
  Show(std::min(SaturatingAdd(shown_, value), Total()));
}

void CurrencyCounter::Show(int amount) {
  shown_ = amount;
  valueText->SetText(CurrencyLoader::ConvertPrice(amount));
}

int GoldPanel::Total() const { return User::Instance().userData.gold; }

int CrystalPanel::Total() const { return User::Instance().userData.crystal; }

int FollowerPanel::Total() const { return User::Instance().GetFollow(); }

void FollowerPanel::UpdatePanel() {
  CurrencyCounter::UpdatePanel();
  lvText->SetText(std::to_string(UserLvLoader::Instance().GetLv()));
}

void FollowerPanel::OnClicked() {
  PlayClick();
  LvMgr::Instance()->OpenLvInfoCanvas();
}

void StateCanvas::InitCanvas() {
  followPanel->InitPanel();
  goldPanel->InitPanel();
  crystalPanel->InitPanel();
  ActiveCanvas(true);
}

void StateCanvas::UpdateCanvas() {
  followPanel->UpdatePanel();
  goldPanel->UpdatePanel();
  crystalPanel->UpdatePanel();
}

// Leaving for the puzzle hides the bar at the start of the switch, but coming back shows it only
// at the end, in `FinishSwitch`.
void StateMgr::StartSwitch(AreaType area) {
  UpdateGame();
  if (area == AreaType::match_game) stateCanvas->ActiveCanvas(false);
}

void StateMgr::FinishSwitch(AreaType area) {
  if (area != AreaType::match_game) stateCanvas->ActiveCanvas(true);
}
