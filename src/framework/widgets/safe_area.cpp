#include "framework/widgets/safe_area.h"

#include "engine/graphics/screen.h"

void SafeArea::Awake() {
  const Rect safe = Screen::SafeArea();
  RectTr().SetAnchors(safe.Min() / Screen::Size(), safe.Max() / Screen::Size());
}

namespace Quillbark::UI::Util {

void SafeAreaFitter::Refresh() {
  const Rect safe = Screen::SafeArea();
  if (std::exchange(lastSafeArea, safe) == safe) return;
  const Vec2 min = safe.Min() / Screen::Size();
  const Vec2 max = safe.Max() / Screen::Size();
  RectTr().SetAnchors({type & Left ? min.x : 0, type & Bottom ? min.y : 0},
                      {type & Right ? max.x : 1, type & Top ? max.y : 1});
}

}  // namespace Quillbark::UI::Util
