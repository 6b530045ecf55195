#include "world/areas/area_canvas.h"

#include "engine/scene/node.h"

void UnlockButtonCanvas::InitCanvas() {
  // TODO(UnlockButtonMainPanel): collect unlockButtonMainPanels (includeHidden), InitPanel() each
}

void UnlockButtonCanvas::StartGame() {
  // TODO(UnlockButtonMainPanel): StartGame() of each
}

void UnlockButtonCanvas::UpdateCanvas() {
  // TODO(UnlockButtonMainPanel): UpdatePanel() of each
}
