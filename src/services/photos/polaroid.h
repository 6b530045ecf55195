#pragma once

#include <vector>

#include "core/callback_result.h"
#include "engine/scene/component.h"
#include "services/photos/photo.h"

class Image;
class ShareBtn;

/// The polaroid: shows the photo just taken, to save or share.
class CapturePhotoCanvas : public Component {
 public:
  void InitCanvas() { ActiveCanvas(false); }
  void ActiveCanvas(bool active);
  void StartPhoto(Photo texture, ResultCallback callback);
  void UpdateShareBtn();
  void OnClickedSaveBtn();
  void OnClickedOkBtn();

  Node* polaroidBgTr = nullptr;
  Image* photoImg = nullptr;
  std::vector<ShareBtn*> shareBtns;
  Node* saveBtnObj = nullptr;
  Node* closeBtnObj = nullptr;

 private:
  /// Null lets go of the photo.
  void SetPhoto(Photo texture);
  void SwingIn();

  Photo targetTexture2d;
  ResultCallback endCallback;
};
