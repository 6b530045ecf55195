/*
 * Shows a photo that has just been taken and lets the player save it, share it or go on.
 * StartPhoto takes the photo and the callback that ends photo mode, hands the photo to the share
 * buttons and swings the card in. The OK button runs the callback, lets go of the photo and hides
 * the canvas.
 */
#include "services/photos/polaroid.h"

#include "core/popups/popup_mgr.h"
#include "core/sound/sound_mgr.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/graphics/bitmap.h"
#include "engine/scene/tween.h"
#include "engine/ui/image.h"
#include "services/photos/capture_mgr.h"
#include "services/photos/share_btn.h"

namespace {

constexpr float kSwingSec = 1;
constexpr float kSwingFromDegrees = 50;
constexpr float kLargestTiltDegrees = 5;
constexpr float kShareRefreshSec = 0.5f;

}  // namespace

void CapturePhotoCanvas::ActiveCanvas(bool active) {
  SetActive(active);
  // The badges depend on the date, so they are worked out anew whenever the canvas opens.
  if (active) UpdateShareBtn();
}

void CapturePhotoCanvas::StartPhoto(Photo texture, ResultCallback callback) {
  ActiveCanvas(true);
  endCallback = std::move(callback);
  SetPhoto(std::move(texture));
  SwingIn();
  // Saving the previous photo has hidden the button, so each new photo brings it back.
  saveBtnObj->SetActive(true);
  After(kShareRefreshSec, [this] { UpdateShareBtn(); });
}

void CapturePhotoCanvas::SetPhoto(Photo texture) {
  photoImg->SetSprite(texture ? Sprite::FromPixels(*texture) : Sprite());
  // Each button takes a share in the photo. This has to come before the move below, which leaves
  // the parameter null.
  for (ShareBtn* button : shareBtns) button->SetPhoto(texture);
  targetTexture2d = std::move(texture);
}

void CapturePhotoCanvas::SwingIn() {
  // The OK button stays away until the swing is over, so the card cannot be dismissed halfway.
  closeBtnObj->SetActive(false);
  polaroidBgTr->SetScale(0).SetAngle(kSwingFromDegrees);
  TweenScale(*polaroidBgTr, 1, kSwingSec).SetEase(Ease::OutQuart);
  // The card turns from 50 degrees to a random tilt between -5 and 5, so that photos do not all
  // hang alike.
  TweenAngle(*polaroidBgTr, Random::Range(-kLargestTiltDegrees, kLargestTiltDegrees), kSwingSec)
      .OnComplete([this] { closeBtnObj->SetActive(true); });
}

void CapturePhotoCanvas::UpdateShareBtn() {
  for (ShareBtn* button : shareBtns) button->UpdateBtn();
}

void CapturePhotoCanvas::OnClickedSaveBtn() {
  PlayClick();
  // Hidden before the answer arrives, so that a second tap cannot save the same photo again.
  saveBtnObj->SetActive(false);
  // The answer uses nothing of the polaroid, so the message can appear even after the canvas has
  // closed.
  CaptureMgr::Instance()->SaveTexture(targetTexture2d,
                                      [](CallbackResult result, const std::string&) {
                                        if (result != CallbackResult::success) {
                                          return ShowToast("message_fail_capture");
                                        }
                                        Log::Info("저장 완료");
                                        ShowToast("message_save_capture");
                                      });
}

void CapturePhotoCanvas::OnClickedOkBtn() {
  PlayClick();
  endCallback.Take()(CallbackResult::success);
  // This drops the references of the canvas and its buttons. A share that is still under way holds
  // its own.
  SetPhoto(nullptr);
  ActiveCanvas(false);
}
