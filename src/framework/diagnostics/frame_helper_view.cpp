/*
 * Builds the overlay canvas, the panel and the four labels of the frame meter, and fills in the
 * pointers that FrameMeter's Start and Update use unchecked.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "framework/diagnostics/frame_helper.h"

namespace Quillbark::Util {
namespace {

constexpr int kAboveEverything = std::numeric_limits<int>::max();
constexpr float kMargin = 15;
constexpr float kFontSize = 30;
// Fractions of the screen.
constexpr Vec2 kLineSize{0.1f, 0.02f};
constexpr float kLinePitch = 0.0225f;

Label& AddLine(RectTransform& panel, std::string name, int line, uint32_t rgb) {
  const float top = 1 - kLinePitch * static_cast<float>(line);
  return AddRect(panel.GetNode(), std::move(name))
      .SetAnchors({0, top - kLineSize.y}, {kLineSize.x, top})
      .SetAnchoredPosition({kMargin, -kMargin})
      .Add<Label>("", TextStyle{.size = kFontSize,
                                .color = Color::Hex(rgb),
                                .align = TextAlign::left,
                                .verticalAlign = VerticalAlign::top,
                                .wrap = false});
}

}  // namespace

FrameMeter& BuildFrameMeter(Node& parent) {
  Node& canvas = AddCanvas(parent, "[FrameHelper]", CanvasKind::overlay, kAboveEverything);
  auto& meter = canvas.Add<FrameMeter>();
  meter.panel = &AddRect(canvas, "Figures");
  meter.fpsText = &AddLine(*meter.panel, "Fps", 0, 0x000000);
  meter.avgText = &AddLine(*meter.panel, "AvgFps", 0, 0xFFEB04);
  meter.minText = &AddLine(*meter.panel, "MinFps", 1, 0xFF0000);
  meter.maxText = &AddLine(*meter.panel, "MaxFps", 2, 0x00FF00);
  return meter;
}

}  // namespace Quillbark::Util
