/*
 * Shows the count as text; waitCountText must be set before InitPanel, which already writes a
 * zero.
 */
#include "world/facilities/waiting_state_panel.h"

#include "engine/ui/label.h"

void WaitingStatePanel::SetWaitingListCount(int count) {
  waitCountText->SetText(std::to_string(count));
}
