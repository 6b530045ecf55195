/*
 * Hands the canvas calls on to the locked buttons' panels, and updates them once right after
 * starting.
 */
#include "world/areas/area_canvas.h"

#include "engine/scene/node.h"

void UnlockButtonCanvas::InitCanvas() { unlockButtonMainPanels.Init(GetNode()); }

void UnlockButtonCanvas::StartGame() {
  unlockButtonMainPanels.StartGame();
  unlockButtonMainPanels.Update();
}

void UnlockButtonCanvas::UpdateCanvas() { unlockButtonMainPanels.Update(); }
