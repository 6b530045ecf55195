/*
 * Shows a popup for the set named by the caller and closes it by flying its panel into the shop's
 * button. The flight moves and shrinks the panel, so opening first stops a flight still under way
 * and restores the place saved by InitCanvas. The set is remembered from opening, for the button
 * that leads to its detail window.
 */
#include "shop/set_packages/set_promotion_popup.h"

#include "core/sound/sound_mgr.h"
#include "core/text/text_loader.h"
#include "engine/scene/node.h"
#include "engine/scene/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shop/screen/shop_canvas.h"
#include "shop/screen/shop_mgr.h"
#include "shop/set_packages/set_package_catalogue.h"
#include "shop/set_packages/set_package_panel.h"
#include "world/areas/area_mgr.h"

namespace {

constexpr float kShrinkSec = 0.35f;
constexpr float kFlightSec = 0.3f;
constexpr float kSwellSec = 0.2f;
constexpr float kSwellScale = 1.1f;

}  // namespace

void ShopPBPackagePopupCanvas::InitCanvas() {
  BasePopupCanvas::InitCanvas();
  initLocalPos = mainPanel->LocalPosition();
}

void ShopPBPackagePopupCanvas::OpenCanvas(Text setName, ResultCallback) {
  const auto key = ParseEnum<SetPackageKey>(setName);
  const SetPackageData* set = key ? SetPackageLoader::Instance().GetSetPackageData(*key) : nullptr;
  if (!set) return;
  setPackageData = set;
  // A flight still running would hide the popup just opened. The tweens are stopped before the
  // reset, or they would move the panel away again.
  closing_.Stop();
  KillTweens(*mainPanel);
  mainPanel->SetLocalPosition(initLocalPos).SetScale(1);
  ActiveCanvas(true);

  bgImg->SetSprite(set->shopPBSprite);
  setNameText->SetText(Localized(setName + "_name"));
  for (Label* label : needOutlineText) ApplyOutlineTheme(*label, *set);
  for (size_t i = 0; i < elementImgs.size(); ++i) {
    elementImgs[i]->SetActive(i < set->setElementDatas.size());
    if (elementImgs[i]->IsActive()) elementImgs[i]->SetSprite(set->setElementDatas[i].thum);
  }
}

void ShopPBPackagePopupCanvas::OnClickedClose() {
  PlayClick();
  // The puzzle has no shop button to fly to.
  AreaMgr::Instance()->curAreaType == AreaType::match_game ? ActiveCanvas(false) : CloseEffect();
}

void ShopPBPackagePopupCanvas::OnClickedGoToSee() {
  PlayClick();
  ShopMgr::Instance()->OpenShop();
  ShopMgr::Instance()->OpenSetPackage(setPackageData->key);
  CloseEffect();
}

void ShopPBPackagePopupCanvas::CloseEffect() {
  // A second tap during the flight is ignored, so that it does not start again from midway.
  if (!closing_.IsRunning()) closing_ = StartRoutine(FlyToShopButton());
}

Routine ShopPBPackagePopupCanvas::FlyToShopButton() {
  Node& button = ShopMgr::Instance()->openBtn->GetNode();
  // This is not awaited, so the shrinking runs beside the flight and ends 0.05 s after it.
  TweenScale(*mainPanel, 0.0f, kShrinkSec);
  co_await TweenMove(*mainPanel, button.Position(), kFlightSec);
  // One tween there and back, so that the button ends at rest even if this routine is stopped.
  KillTweens(button);
  // The scale goes back to 1 first, since a stopped tween may have left the button swollen. The
  // two legs of 0.2 s end 0.7 s after the start, when the shrinking is over and the canvas can be
  // hidden.
  co_await TweenScale(button.SetScale(1), kSwellScale, kSwellSec).SetLoops(2, LoopType::yoyo);
  ActiveCanvas(false);
}
