#pragma once

#include <string>

#include "ui_kit/buttons.h"

namespace kit {

/// A canvas over the whole screen. A screen's behaviour goes on it, and shows or hides it.
Node& Overlay(Node& parent, std::string name, Layer layer);

/// Dims and blocks everything behind.
Button& Backdrop(Node& parent, Color color = kDim);

/// The pieces of a `Dialog` or a `Sheet`.
struct Frame {
  /// The window itself, "Window". It pops in when shown.
  Node& panel;
  /// Where the contents go.
  Node& body;
  /// On the ribbon. Code fills it when the window has no title key.
  Label& title;
  /// The round "CloseBtn" on the corner.
  Button& close;
  Button& backdrop;

  /// Makes the close button, a tap beside the window and the escape key call the operation.
  template <class Owner, class Operation>
  const Frame& ClosedBy(Owner& owner, Operation operation) const {
    return OnClose([&owner, operation] { (owner.*operation)(); });
  }
  const Frame& OnClose(Action action) const;
  /// For a window that only its own buttons close.
  const Frame& WithoutClose() const;
  const Frame& WithoutTitle() const;
};

/// The width of a dialog's and a sheet's body.
inline constexpr float kDialogWidth = 780;
inline constexpr float kSheetWidth = 920;

/// A window on a backdrop, as tall as what is put in its body, which is a centred column. Keep
/// the body under 1050 high, to fit the squattest screen.
Frame Dialog(Node& parent, std::string titleKey = {}, float width = kDialogWidth);

/// A window on a backdrop that fills the screen below the currency bar, for lists and tabs. Its
/// body is a plain rectangle, 1010 to 1970 high: anchor things to its edges.
Frame Sheet(Node& parent, std::string titleKey = {});

/// A row for a dialog's buttons.
Node& ButtonRow(Node& body);

}  // namespace kit
