/*
 * Hides the registered popups as the scene starts and finds one by its kind to close it or to show
 * a toast.
 */
#include "core/popups/popup_mgr.h"

#include <algorithm>

#include "core/text/text_loader.h"

void PopupMgr::Start() {
  for (BasePopupCanvas* canvas : basePopupCanvas) canvas->InitCanvas();
}

BasePopupCanvas* PopupMgr::GetBasePopupCanvas(PopupType type) const {
  const auto found = std::ranges::find(basePopupCanvas, type, &BasePopupCanvas::popupType);
  return found == basePopupCanvas.end() ? nullptr : *found;
}

void PopupMgr::ClosePopup(PopupType type) {
  if (BasePopupCanvas* canvas = GetBasePopupCanvas(type)) canvas->ActiveCanvas(false);
}

void ShowToast(const std::string& textKey) {
  // Without a manager the toast is silently dropped, so callers need not check.
  if (PopupMgr* popups = PopupMgr::Instance()) {
    popups->OpenPopup(PopupType::toast, Localized(textKey));
  }
}
