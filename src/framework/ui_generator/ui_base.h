#pragma once

#include "engine/scene/component.h"

class Button;
class Toggle;

namespace Quillbark::UIv2 {

/// Hears of a screen's buttons and toggles.
class IClickEventable {
 public:
  virtual void OnButtonEvent(Button& button) = 0;
  virtual void OnToggleEvent(Toggle& toggle) = 0;

 protected:
  /// Unmounts it.
  ~IClickEventable();
};

/// Marks a component whose fields a generator may fill.
class IAssignable {};

/// The base of a screen's script.
class UIBase : public Component, public IAssignable, public IClickEventable {
 public:
  void OnButtonEvent(Button&) override {}
  void OnToggleEvent(Toggle&) override {}
};

/// Holds the one script that is mounted.
namespace AssignHelper {

/// Replaces the mounted script. Null is an error, and false.
bool MountUI(IClickEventable* script);
/// Does nothing unless this is the mounted script.
void UnmountUI(const IClickEventable* script);
IClickEventable* MountedScript();

}  // namespace AssignHelper
}  // namespace Quillbark::UIv2
