#pragma once

#include "engine/scene/scene_singleton.h"
#include "shop/set_packages/set_package_key.h"

class ShopCanavs;
class ShopOpenBtn;
class ShopPopupCanvas;

/// How the rest of the game opens and refreshes the shop.
class ShopMgr : public SceneSingleton<ShopMgr> {
 public:
  void StartGame();
  void UpdateMgr();
  /// On the page of packages.
  void OpenShop();
  /// On the page of gold and crystals, with nothing of the shop's covering it.
  void OpenCurrencyPage();
  /// Opens the shop first if it is closed.
  void OpenSetPackage(SetPackageKey key);

  ShopCanavs* shopCanavs = nullptr;
  ShopPopupCanvas* shopPopupCanvas = nullptr;
  ShopOpenBtn* openBtn = nullptr;

 private:
  void Awake() override;
};
