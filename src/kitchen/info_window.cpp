/*
 * Opens and closes the kitchen's windows and refreshes what lies behind them; a closing tap hides
 * the window first and then tells its opener.
 */
#include "kitchen/info_window.h"

#include "core/sound/sound_mgr.h"
#include "core/text/text_loader.h"
#include "kitchen/garden_menu/garden_menu.h"
#include "world/areas/area_mgr.h"

void InfoWindow::Show(Action onClosed) {
  // Replaces the callback of the previous opening, even when none is given.
  endCallback = std::move(onClosed);
  ActiveCanvas(true);
}

void InfoWindow::OnClickedClose() {
  PlayClick();
  ActiveCanvas(false);
  endCallback();
}

std::string DisplayName(const std::string& key) { return Localized(key + "_name"); }

void RefreshSlots() {
  RefreshArea();
  GardenMenuMgr::Instance()->UpdateMgr();
}
