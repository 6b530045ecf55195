#pragma once

#include <string>
#include <vector>

#include "core/callback_result.h"
#include "engine/base/named_enum.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene_singleton.h"

enum class Currency;
enum class MatchGameType;
struct PriceData;
struct RewardData;
struct UnlockConditionData;

NAMED_ENUM(PopupType, toast, block, yesOrNo, purchase, lack_currency, complete_purchase, locked,
           loading, productInfo, enter_limit, notice, agree, suggest_ad, AdYesOrNo, shopPBPackag,
           ad_ticket, themaEventPB);

/// A small dialog. Each kind overrides the ways of opening that it serves; the rest do nothing.
class BasePopupCanvas : public Component {
 public:
  using Text = const std::string&;

  explicit BasePopupCanvas(PopupType popupType) : popupType(popupType) {}

  virtual void InitCanvas() { ActiveCanvas(false); }
  void ActiveCanvas(bool active) { SetActive(active); }

  virtual void OpenCanvas(Text, ResultCallback = nullptr) {}
  virtual void OpenCanvas(ResultCallback) {}
  virtual void OpenCanvas(float, ResultCallback) {}
  virtual void OpenCanvas(Text, Text, ResultCallback) {}
  virtual void OpenCanvas(const Sprite&, ResultCallback) {}
  virtual void OpenCanvas(const Sprite&, Text, ResultCallback) {}
  virtual void OpenCanvas(Text, Text, const Sprite&, const PriceData&, ResultCallback) {}
  virtual void OpenCanvas(Text, const Sprite&, const PriceData&, ResultCallback) {}
  virtual void OpenCanvas(Text, const Sprite&, const PriceData&, const Rect&, ResultCallback) {}
  virtual void OpenCanvas(Text, Text, const Sprite&, ResultCallback) {}
  virtual void OpenCanvas(const Sprite&, const Sprite&, Text, Text, ResultCallback) {}
  virtual void OpenCanvas(const Sprite&, const Sprite&, Text, Text, const RewardData&,
                          ResultCallback) {}
  virtual void OpenCanvas(const UnlockConditionData&, ResultCallback) {}
  virtual void OpenCanvas(MatchGameType) {}
  virtual void OpenCanvas(Currency, int /*missingAmount*/) {}

  PopupType popupType;
};

/// The scene's popups, one canvas of each kind. There is no stack: opening a kind that is showing
/// refills it and replaces its answer.
class PopupMgr : public SceneSingleton<PopupMgr> {
 public:
  /// Takes the arguments of one of `BasePopupCanvas::OpenCanvas`. Null, and a logged error, when
  /// the scene lacks the kind.
  template <class... Args>
  BasePopupCanvas* OpenPopup(PopupType type, Args&&... args) {
    BasePopupCanvas* canvas = GetBasePopupCanvas(type);
    if (canvas) {
      canvas->OpenCanvas(std::forward<Args>(args)...);
    } else {
      Log::Error("This scene has no {} popup", type);
    }
    return canvas;
  }
  void ClosePopup(PopupType type);
  BasePopupCanvas* GetBasePopupCanvas(PopupType type) const;

  /// For builders: registers a popup and returns it.
  template <class Popup>
  Popup& Register(Popup& popup) {
    basePopupCanvas.push_back(&popup);
    return popup;
  }

 private:
  void Start() override;

  std::vector<BasePopupCanvas*> basePopupCanvas;
};

/// Shows the text of `textKey` as a toast.
void ShowToast(const std::string& textKey);
