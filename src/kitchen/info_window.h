#pragma once

#include <string>

#include "engine/base/callback.h"
#include "engine/scene/component.h"

/// The base of the kitchen's windows. It tells its opener when the player closes it, but not when
/// the game hides it.
class InfoWindow : public Component {
 public:
  virtual void InitCanvas() { ActiveCanvas(false); }
  void ActiveCanvas(bool active) { SetActive(active); }
  virtual void OnClickedClose();

 protected:
  void Show(Action onClosed = {});

 private:
  Action endCallback;
};

/// What the player calls the menu or recipe of this key.
std::string DisplayName(const std::string& key);

/// The end callback of a window opened from a slot, which must then show what changed.
void RefreshSlots();
