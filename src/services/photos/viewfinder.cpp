/*
 * Frames the photo, takes it and pays for it. StartCapture fixes the price and lays out the frame.
 * A tap on the shutter starts a routine that hides the panel, has the manager grab the square and
 * then opens the polaroid. The callback runs here on failure or closing, and otherwise passes on
 * to the polaroid, so photo mode stays open until the photo is confirmed.
 */
#include "services/photos/viewfinder.h"

#include "core/player/quest_progress.h"
#include "core/player/user.h"
#include "core/player/user_menu_loader.h"
#include "core/popups/popup_mgr.h"
#include "core/sound/sound_mgr.h"
#include "engine/graphics/screen.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "services/photos/capture_mgr.h"
#include "world/wealth/currency_catalogue.h"
#include "world/wealth/wealth_mgr.h"

namespace {

/// The capture button's height is that of the square's lower edge, divided by this.
constexpr float kButtonHeightDivisor = 1.2f;

}  // namespace

void CaptureCanvas::StartCapture(ResultCallback callback) {
  ActiveCanvas(true);
  bgPanelObj->SetActive(true);
  // The price is kept from here on, so the gold paid is the amount that was shown.
  value = UserMenuLoader::Instance().GetMaxPriceMenu();
  captueValueText->SetText("+" + CurrencyLoader::ConvertPrice(value));
  endCallback = std::move(callback);
  FitToScreen();
}

void CaptureCanvas::FitToScreen() {
  photoSize = std::min(Screen::Width(), Screen::Height());
  // On a screen of 1080 by 1920 the square measures 1080 and starts at 960 - 540 = 420. The
  // shutter then goes to 420 / 1.2 = 350.
  startPos = Vec2(0, Screen::Height() / 2 - photoSize / 2);
  r_maskRectTr->SetSize(Vec2(photoSize, photoSize));

  Node& button = captureBtnRectTr->GetNode();
  button.SetPosition({button.Position().x, startPos.y / kButtonHeightDivisor});
  Node& sideButtons = SMSBtnsRectTr->GetNode();
  // On a squat screen the side buttons would sit too near the lower edge: at a height of 90, say,
  // with a size of 116. They then move level with the shutter, and with that at x 540 on a width
  // of 1080 they land at 1080 - 270 = 810.
  if (sideButtons.Position().y < SMSBtnsRectTr->Size().y) {
    sideButtons.SetPosition({Screen::Size().x - button.Position().x / 2, button.Position().y});
  }
}

void CaptureCanvas::OnClickedCapture() {
  // Closing the viewfinder ends the routine, so the guard cannot outlast it.
  if (capturing_.IsRunning()) return;
  PlaySound(SoundEffectName::capture);
  CountForQuests(QuestMissionType::capture_count);
  capturing_ = StartRoutine(ProcessCapture());
}

Routine CaptureCanvas::ProcessCapture() {
  bgPanelObj->SetActive(false);
  // The frame without the panel has to be drawn before the grab, or the marks and buttons would be
  // in the photo.
  co_await NextFrame();

  const Answer<Photo> grabbed;
  // The anchored y lifts the grab to match the frame: a start of 420 and a rise of 56 give 476.
  CaptureMgr::Instance()->CaptureScreenShot(
      [receive = grabbed.Receiver()](CallbackResult, Photo photo) { receive(std::move(photo)); },
      photoSize, photoSize, startPos.x, startPos.y + r_maskRectTr->AnchoredPosition().y);
  const Photo photo = co_await grabbed;
  co_await NextFrame();

  // Closing the viewfinder ends this routine at its next wait, so everything below must run
  // without another co_await.
  ActiveCanvas(false);
  if (!photo) {
    endCallback.Take()(CallbackResult::fail);
    ShowToast("message_capture_fail");
    co_return;
  }
  User::Instance().AddGold(value, "", "");
  WealthMgr::Instance()->ShowWealthUIEffect(WealthType::gold,
                                            captureBtnRectTr->GetNode().Position(), value);
  CaptureMgr::Instance()->StartPhoto(photo, endCallback.Take());
}

void CaptureCanvas::OnClickedClose() {
  PlayClick();
  // Taking the callback leaves none behind, so photo mode is not ended twice by the same one.
  endCallback.Take()(CallbackResult::fail);
  ActiveCanvas(false);
}
