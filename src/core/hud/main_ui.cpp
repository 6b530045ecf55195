/*
 * Keeps the main HUD out of sight during the puzzle and brings it back afterwards. Area switches
 * arrive in two halves: StartSwitch hides, FinishSwitch shows and refreshes. Popups register
 * themselves on attaching, so that CheckOpenPopUp can ask them all.
 */
#include "core/hud/main_ui.h"

#include <algorithm>

#include "core/sound/sound_mgr.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "kitchen/events/season_scenery.h"
#include "world/areas/area_mgr.h"
#include "world/areas/area_type.h"

void GamePopUp::OnAttach() {
  if (MainUIMgr* hud = MainUIMgr::Instance()) hud->AddGamePopup(*this);
}

void MainUICanvas::InitCanvas() { unlockButtonMainPanels.Init(GetNode()); }

void MainUICanvas::StartGame() { unlockButtonMainPanels.StartGame(); }

void MainUICanvas::UpdateCanvas() {
  unlockButtonMainPanels.Update();
  // The HUD belongs to no area, so no area looks after its seasonal buttons.
  for (SeasonObject* button : offerColumn->FindAllInChildren<SeasonObject>(Search::includeHidden)) {
    button->UpdateObj();
  }
}

void MainUIMgr::StartGame() {
  mainUICanvas->StartGame();
  UpdateMgr();
}

// Hides at the start of the switch, so the HUD is gone before the puzzle is reached. On the way
// back nothing happens until FinishSwitch.
void MainUIMgr::StartSwitch(AreaType area) {
  if (area != AreaType::match_game) return;
  mainUICanvas->ActiveCanvas(false);
  mainWorldUICanvas->ActiveCanvas(false);
}

void MainUIMgr::FinishSwitch(AreaType area) {
  if (area == AreaType::match_game) return;
  mainUICanvas->ActiveCanvas(true);
  mainWorldUICanvas->ActiveCanvas(true);
  UpdateMgr();
}

// False while no popup has registered.
bool MainUIMgr::CheckOpenPopUp() const {
  return std::ranges::any_of(gamePopUps, &GamePopUp::IsShown);
}

void MainUIMgr::AddGamePopup(GamePopUp& popup) {
  // A popup that attaches again is kept only once.
  if (std::ranges::count(gamePopUps, &popup) == 0) gamePopUps.push_back(&popup);
}

void MoveToAreaBtn::Awake() {
  if (auto* button = GetNode().Get<Button>()) button->OnTap([this] { OnClickedBtn(); });
}

void MoveToAreaBtn::OnClickedBtn() {
  PlayClick();
  AreaMgr::Instance()->SwitchArea(areaType);
}
