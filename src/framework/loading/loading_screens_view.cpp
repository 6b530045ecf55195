/*
 * Builds the canvas with both loading screens, each a node with a canvas group, a dimmer and a
 * thumbnail, and puts their pointers into the view; Init must follow, as it hides the screens.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/loading/loading_screens.h"

namespace Quillbark::Util {
namespace {

constexpr int kAboveTheGame = 30000;
constexpr float kPictureSide = 560;
constexpr float kIconSide = 180;

// The dimmer keeps the colour given here if the settings have no section for that screen, since
// Init then leaves it alone.
SimpleLoadingView::ScreenInfo BuildScreen(Node& canvas, std::string name, Color dim, float side) {
  Node& screen = AddRect(canvas, std::move(name)).GetNode();
  return {
      .Self = &screen,
      .CanvasGroup = &screen.Add<CanvasGroup>(),
      .Dimd = &AddRect(screen, "Dimd").Add<Image>(dim),
      .Thumbnail = &AddRect(screen, "Thumbnail").SetSize(Vec2(side)).Add<Image>(),
  };
}

}  // namespace

SimpleLoadingView& BuildLoadingScreens(Node& parent) {
  Node& canvas = AddCanvas(parent, "SimpleLoadingView", CanvasKind::overlay, kAboveTheGame);
  auto& view = canvas.Add<SimpleLoadingView>();
  view._partsOfScreen = BuildScreen(canvas, "PartsOfScreen", Color::Clear(), kIconSide);
  view._fullOfScreen = BuildScreen(canvas, "FullOfScreen", Color::Black(), kPictureSide);
  return view;
}

}  // namespace Quillbark::Util
