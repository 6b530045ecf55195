/*
 * Builds windows in two steps: Dialog or Sheet makes the backdrop, panel and body, then a shared
 * helper adds the picture, swell, ribbon and close button. The backdrop comes first so that it
 * lies behind the panel. A dialog grows with its body, while a sheet stretches with its parent.
 * The returned Frame refers to these pieces, and its methods change them in place.
 */
#include "ui_kit/windows.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "ui_kit/panel_open_effect.h"
#include "ui_kit/window_closer.h"

namespace kit {
namespace {

constexpr Padding kDialogPadding{56, 92, 56, 64};
constexpr float kUntitledTop = 60;

/// Adds the ribbon and the close button to a panel.
Frame Decorate(Node& panel, Node& body, Button& backdrop, std::string titleKey) {
  panel.Add<Image>("ui/window");
  panel.Add<PanelOpenEffect>();

  const Spot top = On(Anchor::top, {0, -2}, {600, 124});
  // A dialog's panel has a vertical layout, which would stack the ribbon and the close button with
  // the body if they did not float.
  Node& ribbon = Floating(Picture(panel, "Ribbon", top, Face(Tone::red)).GetNode());
  Label& title = Caption(ribbon, "Title", Fill({28, 6, 28, 16}), std::move(titleKey), kTitle);

  Button& close =
      PictureButton(panel, "CloseBtn", On(Anchor::topRight, {-34, -30}, {96, 96}), "ui/close");
  Floating(close.GetNode()).Add<WindowCloser>(close);
  return {panel, body, title, close, backdrop};
}

}  // namespace

Node& Overlay(Node& parent, std::string name, Layer layer) {
  return AddCanvas(parent, std::move(name), CanvasKind::overlay, OrderOf(layer));
}

Button& Backdrop(Node& parent, Color color) {
  Button& backdrop = TapArea(parent, "Backdrop");
  backdrop.GetNode().Add<Image>(color);
  return backdrop;
}

const Frame& Frame::OnClose(Action action) const {
  // Escape needs no handler of its own, as WindowCloser presses this button.
  close.OnTap(action);
  backdrop.OnTap(action);
  return *this;
}

const Frame& Frame::WithoutClose() const {
  // The WindowCloser sits on this same node, so hiding it turns off the escape key too.
  close.SetActive(false);
  return *this;
}

const Frame& Frame::WithoutTitle() const {
  title.GetNode().Parent()->SetActive(false);
  // Of the two windows only a dialog has this layout; a sheet just loses its ribbon.
  if (auto* layout = panel.Get<VerticalLayout>()) {
    Padding padding = layout->GetPadding();
    padding.top = kUntitledTop;
    layout->SetPadding(padding);
  }
  return *this;
}

Frame Dialog(Node& parent, std::string titleKey, float width) {
  Button& backdrop = Backdrop(parent);
  // A body of 780 and 56 on either side make 892. The height starts at 0 and is left to the
  // fitter.
  const Vec2 size{width + kDialogPadding.Total().x, 0};
  Node& panel = Box(parent, "Window", On(Anchor::center, {0, -50}, size));
  panel.Add<VerticalLayout>().SetPadding(kDialogPadding);
  panel.Add<SizeFitter>(Fit::height);
  Node& body = Stack(panel, "Body", width, 28, Color::Clear());
  return Decorate(panel, body, backdrop, std::move(titleKey));
}

Frame Sheet(Node& parent, std::string titleKey) {
  Button& backdrop = Backdrop(parent);
  Node& panel = Box(parent, "Window", Fill({36, 210, 36, 84}));
  return Decorate(panel, Box(panel, "Body", Fill({44, 84, 44, 52})), backdrop, std::move(titleKey));
}

Node& ButtonRow(Node& body) {
  // Two buttons of 370 and the gap of 36 take 776 of the 780.
  return Row(body, "Buttons", Size(kDialogWidth, kButtonSize.sizeDelta.y), 36);
}

}  // namespace kit
