/*
 * Takes one area through setup, start, redraws and switches. InitArea has to run first, with
 * areaCanvas already set, because the canvas is used without a null test, while the manager is
 * optional. A switch shows its target at the start and hides flagged areas only at the finish, so
 * the area being left stays in view on the way.
 */
#include "world/areas/area.h"

#include "engine/scene/node.h"
#include "kitchen/events/season_scenery.h"
#include "world/areas/area_canvas.h"

void Area::InitArea() {
  initAreaPosition = GetNode().Position();
  areaSubMgr = GetNode().FindInChildren<AreaSubMgr>();
  if (areaSubMgr) {
    areaSubMgr->InitMgr();
    areaSubMgr->SetAreaType(areaType);
  }
  seasonObjects = GetNode().FindAllInChildren<SeasonObject>(Search::includeHidden);
  areaCanvas->InitCanvas();
  // A flagged area starts out hidden, and StartSwitch shows it once a switch targets it.
  if (inactiveNonTarget) ActiveArea(false);
}

void Area::StartGame() {
  if (areaSubMgr) areaSubMgr->StartGame();
  areaCanvas->StartGame();
}

void Area::UpdateArea() {
  if (areaSubMgr) areaSubMgr->UpdateMgr();
  areaCanvas->UpdateCanvas();
  for (SeasonObject* object : seasonObjects) object->UpdateObj();
}

void Area::StartSwitch(AreaType aType) {
  if (aType == areaType) ActiveArea(true);
  if (areaSubMgr) areaSubMgr->StartSwitch(aType);
}

void Area::FinishSwitch(AreaType aType) {
  if (inactiveNonTarget && aType != areaType) ActiveArea(false);
  if (areaSubMgr) areaSubMgr->FinishSwitch(aType);
}
