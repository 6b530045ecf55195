/*
 * Runs photo mode from the offer to the way back into the game. A tap on a customer's bubble hides
 * the controls, zooms in and opens the viewfinder, with a callback that undoes all this when photo
 * mode is over. Screen grabs are a separate service: a routine waits for the frame and the storage
 * permission, reads the pixels and answers its caller. Three pieces of state keep things single:
 * curCustomer for the offer, startingCupture for photo mode and onCapture for the grab.
 */
#include "services/photos/capture_mgr.h"

#include "characters/customers/customer.h"
#include "characters/customers/customer_anim_mgr.h"
#include "core/hud/main_ui.h"
#include "core/settings/game_setting.h"
#include "core/sound/sound_mgr.h"
#include "core/time/time_mgr.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/screen.h"
#include "engine/ui/canvas_group.h"
#include "platform/services/gallery.h"
#include "platform/services/permissions.h"
#include "progression/tutorial/tutorial_mgr.h"
#include "services/photos/polaroid.h"
#include "services/photos/viewfinder.h"
#include "world/areas/area_canvas.h"
#include "world/camera/camera_mgr.h"
#include "world/facilities/facility.h"

namespace {

constexpr float kFlashSec = 0.15f;
/// Time for the system's question to take the focus from the app.
constexpr float kPermissionDialogSec = 0.25f;

// The zero padding gives each part a fixed width, month 3 becoming 03, so that the names sort by
// time.
std::string PhotoFileName(DateTime time) {
  return fmt::format("{}_{:04}{:02}{:02}{:02}{:02}{:02}.png", GameSetting::GameName, time.Year(),
                     time.Month(), time.Day(), time.Hour(), time.Minute(), time.Second());
}

}  // namespace

void RequestCapturePanel::SetCaptureCustomer(Customer& cus) {
  customer = &cus;
  const bool facesRight = cus.animMgr->GetCharDirection() == CharDirection::right;
  leftObj->SetActive(facesRight);
  rightObj->SetActive(!facesRight);
}

void RequestCapturePanel::OnClickedPanel() {
  // A zoom would fight the camera's way to another area.
  if (CameraMgr::Instance()->IsMoving() || IsTutorialing()) return;
  PlayClick();
  CaptureMgr::Instance()->StartCaptrue(*customer);
}

// This uses pointers that BuildPhotos fills in after it has added the component, so it must not
// run before the building is done.
void CaptureMgr::Awake() {
  captureEffectPanel->SetActive(false);
  captureCanvas->InitCanvas();
  photoCanvas->InitCanvas();
}

void CaptureMgr::OfferByChance(Customer& cus) {
  if (startingCupture || IsTutorialing()) return;
  // With a chance of 0 nothing is offered, as the draw does not go below 0. RequestCapture may
  // still refuse if another customer holds the offer.
  if (Random::Range(0, 100) < GameSetting::capture_chance) RequestCapture(cus);
}

RequestCapturePanel* CaptureMgr::RequestCapture(Customer& cus) {
  // The offer lasts until StopCapture or EndPhotoMode clears curCustomer. Hiding the bubble is not
  // enough to make room for another one.
  if (curCustomer) return nullptr;
  curCustomer = &cus;
  RequestCapturePanel& bubble = poolingRequestCaptureStatePanels.Take();
  bubble.GetNode().SetParent(cus.CurFacility().worldCanvas->GetNode());
  bubble.GetNode().SetPosition(cus.Position());
  // A bubble from the pool may have served someone else, so its customer and its side are set each
  // time.
  bubble.SetCaptureCustomer(cus);
  return &bubble;
}

void CaptureMgr::StopCapture(const Customer& cus) {
  // Any other customer may come and go without touching the standing offer.
  if (curCustomer != &cus) return;
  curCustomer = nullptr;
  CancelRequest();
  // With the viewfinder closed, either just the bubble was up or the polaroid is showing. The
  // polaroid ends photo mode later, through the callback it was given.
  if (!captureCanvas->IsShown()) return;
  captureCanvas->ActiveCanvas(false);
  EndPhotoMode();
}

void CaptureMgr::StartCaptrue(Customer& cus) {
  if (std::exchange(startingCupture, true)) return;
  // curCustomer stays set, which lets StopCapture close the viewfinder if this customer leaves
  // meanwhile.
  CancelRequest();
  ShowControls(false);
  CameraMgr::Instance()->Zoom(cus);
  // The result is ignored: the zoom and the controls must be restored after a failure as well as
  // after a success.
  captureCanvas->StartCapture([this](CallbackResult) { EndPhotoMode(); });
}

void CaptureMgr::EndPhotoMode() {
  startingCupture = false;
  curCustomer = nullptr;
  CameraMgr::Instance()->ResetZoom();
  ShowControls(true);
}

void CaptureMgr::ShowControls(bool shown) {
  MainUIMgr::Instance()->mainUICanvas->ActiveCanvas(shown);
  MainUIMgr::Instance()->mainWorldUICanvas->ActiveCanvas(shown);
  for (CanvasGroup* controls : otherControls) controls->alpha = shown ? 1 : 0;
}

void CaptureMgr::CaptureScreenShot(Callback<CallbackResult, Photo> callback, int screenWidth,
                                   int screenHeight, float startX, float startY) {
  // A call that is turned away here gets no answer through its callback.
  if (std::exchange(onCapture, true)) return;
  const Vec2 start(startX, startY);
  // Width and height are replaced independently. A start of (0, 476) with a size of 1080 by 1080
  // gives the corners (0, 476) and (1080, 1556).
  const Vec2 size(screenWidth == kWholeScreen ? Screen::Width() : screenWidth,
                  screenHeight == kWholeScreen ? Screen::Height() : screenHeight);
  StartRoutine(ProcessGrab(Rect::FromCorners(start, start + size), std::move(callback)));
}

Routine CaptureMgr::ProcessFlash() {
  captureEffectPanel->SetActive(true);
  co_await Seconds(kFlashSec);
  captureEffectPanel->SetActive(false);
}

Routine CaptureMgr::ProcessGrab(Rect area, Callback<CallbackResult, Photo> callback) {
  co_await EndOfFrame();
  auto& permissions = platform::Permissions::Instance();
  if (!permissions.IsGranted(kStoragePermission)) {
    permissions.Request(kStoragePermission);
    // Without this pause focused_ could still be true from before the question, and the wait below
    // would end before the player had answered.
    co_await Seconds(kPermissionDialogSec);
    co_await Until([this] { return focused_; });
  }

  Photo photo;
  // Asked afresh, since the player may have refused. In that case the settings open, the photo
  // stays null and the caller gets a failure, just as with an empty read.
  if (!permissions.IsGranted(kStoragePermission)) {
    OpenAppSetting();
  } else if (Bitmap pixels = Screen::ReadPixels(area); !pixels.Empty()) {
    photo = std::make_shared<Bitmap>(std::move(pixels));
  }
  // Not before the pixels are read, or the photo would be of the flash.
  StartRoutine(ProcessFlash());
  // Cleared before the callback, so that the callback itself can start another grab.
  onCapture = false;
  callback(photo ? CallbackResult::success : CallbackResult::fail, photo);
}

void CaptureMgr::StartPhoto(Photo texture, ResultCallback callback) {
  photoCanvas->StartPhoto(std::move(texture), std::move(callback));
}

void CaptureMgr::SaveTexture(const Photo& texture,
                             Callback<CallbackResult, const std::string&> callback) {
  // A null photo is handed over as empty data, and the gallery's answer decides what the caller
  // hears.
  platform::Gallery::Instance().Save(
      texture ? texture->EncodePng() : "", GameSetting::GameName,
      PhotoFileName(TimeMgr::Instance().GetCurTime()),
      {*this, [callback](bool saved, const std::string& path) {
         callback(saved ? CallbackResult::success : CallbackResult::fail, path);
       }});
}

void CaptureMgr::OpenAppSetting() { platform::Permissions::Instance().OpenAppSettings(); }

void CaptureMgr::OnTest() {
  CaptureScreenShot([](CallbackResult, const Photo&) { Log::Info("캡처 완료"); }, kWholeScreen,
                    kWholeScreen, 0, 0);
}
