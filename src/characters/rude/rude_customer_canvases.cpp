/*
 * Counts the taps on a rude customer and announces its arrival. The bar starts full at each
 * `Spawn`, and the tap that empties it calls `KickOut` on the customer, which in turn hides the
 * bar. The banner works apart from this and closes on a timer or a click.
 */
#include "characters/rude/rude_customer_canvases.h"

#include "characters/rude/rude_customer.h"
#include "characters/rude/rude_customer_catalogue.h"
#include "core/sound/sound_mgr.h"
#include "core/text/text_loader.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "world/areas/area_mgr.h"

namespace {

constexpr float kWarningSec = 5;

}  // namespace

void RudeCustomerStateCanvas::Spawn() {
  SetActive(true);
  // At least one tap, which also keeps the division in `Touched` from dividing by zero. With a
  // target of 4, the first tap leaves the bar at 0.75.
  touchCount = touchTargetCount = std::max(rudeCustomer->rudeCustomerData->touchCount, 1);
  barImg->SetFillAmount(1);
}

void RudeCustomerStateCanvas::Touched() {
  PlayClick();
  --touchCount;
  barImg->SetFillAmount(static_cast<float>(touchCount) / static_cast<float>(touchTargetCount));
  if (touchCount <= 0) rudeCustomer->KickOut();
}

void RudeWarningCanvas::OpenWarning(const RudeCustomerData& data) {
  if (AreaMgr::Instance()->curAreaType == AreaType::match_game) return;
  PlaySound(SoundEffectName::show_up_rude);
  thumImg->SetSprite(data.thum);
  nameText->SetText(Localized(data.key + "_name"));
  ActiveCanvas(true);
  // Ends the timer of an earlier banner. Without this, a second one opened 3 seconds after the
  // first would vanish after 2.
  StopAllRoutines();
  StartRoutine(ProcessDuration());
}

void RudeWarningCanvas::OnClickedClose() {
  PlayClick();
  ActiveCanvas(false);
}

Routine RudeWarningCanvas::ProcessDuration() {
  co_await Seconds(kWarningSec);
  ActiveCanvas(false);
}
