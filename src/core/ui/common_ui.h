#pragma once

#include "engine/scene/component.h"

class Button;

/// A part of a screen that can be set up, shown, hidden and refreshed.
class CommonUI : public Component {
 public:
  virtual void InitUI() {}
  virtual void ActiveUI(bool active) { SetActive(active); }
  virtual void UpdateUI() {}
};

/// A button that clicks. Unless `btn` is given, it binds the first button on or under its node.
class CommonBtn : public CommonUI {
 public:
  /// Overrides call this first.
  virtual void OnClickedBtn();
  /// Replaces any earlier one.
  void AddClickListner(Action listener) { clickListener = std::move(listener); }

  Button* btn = nullptr;

 protected:
  void Awake() override;

 private:
  Action clickListener;
};

/// A screen that tells its opener when it closes.
class CommonCanvas : public CommonUI {
 public:
  virtual void OpenCanvas(Action eCallback);
  virtual void CloseCanvas();

 protected:
  Action endCallback;
};

/// A button that tells a listener whether its purchase went through.
class CommonPurchaseBtn : public CommonBtn {
 public:
  virtual void AddPurchaseListener(Callback<bool> listener) {
    resultCallback = std::move(listener);
  }

 protected:
  Callback<bool> resultCallback;
};

/// Closes `canvas`, or else the one that it sits in.
class CanvasCloseBtn : public CommonBtn {
 public:
  void OnClickedBtn() override;

  CommonCanvas* canvas = nullptr;

 protected:
  void Awake() override;
};
