#pragma once

#include "engine/scene/singleton.h"

struct PopupStoreProductData;

/// Hands over what was bought in a popup store. It keeps nothing of its own.
class UserPopupStoreLoader : public Singleton<UserPopupStoreLoader> {
 public:
  /// Furniture is set up at every slot of its kind.
  void PurchaseProduct(const PopupStoreProductData& product);
};
