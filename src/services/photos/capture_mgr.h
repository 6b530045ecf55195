#pragma once

#include <string>
#include <vector>

#include "core/callback_result.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/pool.h"
#include "engine/scene/scene_singleton.h"
#include "services/photos/photo.h"

class CanvasGroup;
class CaptureCanvas;
class CapturePhotoCanvas;
class Customer;
struct MenuData;

/// The bubble that offers a photo. It shows behind the customer, clear of an order's.
class RequestCapturePanel : public Component {
 public:
  void ActivePanel(bool active) { SetActive(active); }
  void SetCaptureCustomer(Customer& cus);
  void OnClickedPanel();

  Node* rightObj = nullptr;
  Node* leftObj = nullptr;

 private:
  Customer* customer = nullptr;
};

/// Photo mode: offers a photo of one customer at a time, and leads from the bubble through the
/// viewfinder to the polaroid. It also grabs the screen and saves to the gallery.
class CaptureMgr : public SceneSingleton<CaptureMgr> {
 public:
  static constexpr const char* kStoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";
  /// As the width or height of a grab: the screen's.
  static constexpr int kWholeScreen = -1;

  /// A meal has begun, which now and then is worth a photo.
  void OfferByChance(Customer& cus);
  /// Null while another offer stands.
  RequestCapturePanel* RequestCapture(Customer& cus);
  /// The customer gets up or leaves. That closes its viewfinder, but not a photo already taken.
  void StopCapture(const Customer& cus);
  /// Hides the bubble. The offer still stands.
  void CancelRequest() { poolingRequestCaptureStatePanels.HideAll(); }
  void StartCaptrue(Customer& cus);

  /// From the bottom left; what lies off the screen is black. Ignored while a grab runs.
  void CaptureScreenShot(Callback<CallbackResult, Photo> callback, int screenWidth,
                         int screenHeight, float startX, float startY);
  void StartPhoto(Photo texture, ResultCallback callback);
  /// Answers with the file's path.
  void SaveTexture(const Photo& texture, Callback<CallbackResult, const std::string&> callback);
  void OpenAppSetting();
  void OnTest();

  CaptureCanvas* captureCanvas = nullptr;
  CapturePhotoCanvas* photoCanvas = nullptr;
  Node* captureEffectPanel = nullptr;
  Pool<RequestCapturePanel> poolingRequestCaptureStatePanels;
  /// The controls outside the main HUD. Photo mode only fades them out, so their timers go on.
  std::vector<CanvasGroup*> otherControls;

  /// Whose photo is on offer, if any.
  Customer* curCustomer = nullptr;
  /// Photo mode is open.
  bool startingCupture = false;

 private:
  void Awake() override;
  void OnApplicationFocus(bool focused) override { focused_ = focused; }
  void EndPhotoMode();
  void ShowControls(bool shown);
  Routine ProcessFlash();
  Routine ProcessGrab(Rect area, Callback<CallbackResult, Photo> callback);

  bool onCapture = false;
  bool focused_ = true;
};
