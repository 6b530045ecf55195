/*
 * Counts a card down in real time and, when it is closed, reports whether the time had run out.
 */
#include "services/ads/house_ad.h"

#include "engine/base/clocks.h"
#include "engine/base/saturate.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

void HouseAd::Update() {
  if (leftSec_ <= 0) return;
  leftSec_ -= RealTime::Delta();
  Refresh();
}

void HouseAd::Refresh() {
  countingObj->SetActive(leftSec_ > 0);
  watchedObj->SetActive(leftSec_ <= 0);
  // Rounded up, so 0 appears only at the end: with 2.4 seconds left the text is 3 and the bar is
  // at 1 - 2.4 / 3 = 0.2.
  secondsText->SetText(std::to_string(CeilToInt(leftSec_)));
  progress->SetFillAmount(1 - leftSec_ / kWatchSec);
}

void HouseAd::OnClickedClose() {
  onClosed.Take()(leftSec_ <= 0);
  GetNode().Destroy();
}
