/*
 * Builds the boot screen as two overlays. The lower one draws fonts and pictures early, hidden by
 * a cream backdrop; the upper one carries the logos, the bar and the `Loader` that drives them.
 * The loader uses its pointers without checks, so they must all be filled in before its `Start`
 * runs.
 */
#include "core/boot/boot_view.h"

#include "core/boot/boot_loader.h"
#include "engine/text/fonts.h"
#include "engine/ui/rect_transform.h"
#include "ui_kit/kit.h"

using namespace kit;

namespace {

constexpr Vec2 kBarSize{640, 56};
constexpr float kBarRim = 4.5f;

/// Loads one more script's fonts each time it is drawn, so a run that draws nothing pays nothing.
class FontWarmer : public Graphic {
 public:
  // Paints nothing itself; being drawn is only its signal to load the next fonts.
  void Draw(const Paint&) override { Fonts::WarmNext(); }
};

/// Textures are made on first draw, so the kit's are drawn once here, under the backdrop.
void BuildWarmUp(Node& canvas) {
  Box(canvas, "Fonts").Add<FontWarmer>();
  for (const char* path :
       {"ui/window", "ui/card", "ui/pill", "ui/plate", "ui/round", "ui/circle", "ui/close",
        "ui/rays", "ui/button_green", "ui/button_yellow", "ui/button_red", "ui/button_blue",
        "ui/button_grey", "ui/button_cream", "story/logo"}) {
    // The spot has no size, so the picture takes its native one and there is something to draw.
    Picture(canvas, "Warm", Square(0), path).SetNativeSize();
  }
}

void BuildBar(Node& canvas, Quillbark::Game::Loader& loader) {
  const Bar bar =
      ProgressBar(canvas, "ProgressBar", On({0.5f, 0.14f}, {0, -130}, kBarSize), kButter);
  // The rim is taken off both sides: 56 - 2 * 4.5 = 47. The fill starts as a square of 47 and
  // grows to 640 - 9 = 631, and these widths replace the loader's defaults.
  const float height = kBarSize.y - 2 * kBarRim;
  loader._progressBar = &bar.node;
  loader._progressBarRtf = &RectTransform::Of(bar.fill.GetNode())
                                .At(Anchor::left, {kBarRim, 0})
                                .SetSize({height, height});
  loader._progressBarWidthMin = height;
  loader._progressBarWidthMax = kBarSize.x - 2 * kBarRim;
}

}  // namespace

void BuildBootLoader(Node& scene) {
  Node& ground = Overlay(scene, "BootGround", Layer::area);
  BuildWarmUp(ground);
  // Added after the warm-up pictures so that it covers them.
  Backdrop(ground, kCream);

  Node& canvas = Overlay(scene, "BootLoader", Layer::loading);
  auto& loader = canvas.Add<Quillbark::Game::Loader>();
  Image& logo =
      Picture(canvas, "MakerLogo", On(Anchor::center, {0, 110}, {440, 440}), "story/maker_logo");
  Label& name = Text(canvas, "MakerName", On(Anchor::center, {0, -190}, {900, 130}), Inked(84));
  name.SetText("Quillbark");
  // The loader fades and hides the picture and the name as one.
  loader._logoImages = {&logo, &name};
  BuildBar(canvas, loader);
}
