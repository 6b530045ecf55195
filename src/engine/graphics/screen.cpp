#include "engine/graphics/screen.h"

#include <cairo.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/graphics/cairo_bitmap.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/render_device.h"
#include "engine/graphics/render_queue.h"

namespace {

constexpr float kLongestReadSide = 8192;

struct ScreenState : Singleton<ScreenState> {
  std::shared_ptr<RenderDevice> Device() {
    if (auto shared = windowDevice.lock()) return shared;
    if (!offscreenDevice) offscreenDevice = RenderDevice::Offscreen();
    return offscreenDevice;
  }

  int width = Runtime::Current().Options().screenWidth;
  int height = Runtime::Current().Options().screenHeight;
  std::optional<Rect> safeArea;
  std::weak_ptr<RenderDevice> windowDevice;
  std::shared_ptr<RenderDevice> offscreenDevice;
};

int WholePixels(float length) {
  return static_cast<int>(std::round(std::fmin(std::fmax(length, 0.f), kLongestReadSide)));
}

}  // namespace

int Screen::Width() { return ScreenState::Instance().width; }

int Screen::Height() { return ScreenState::Instance().height; }

Vec2 Screen::Size() { return Vec2(Width(), Height()); }

void Screen::SetSize(int width, int height) {
  ScreenState& state = ScreenState::Instance();
  state.width = std::max(width, 1);
  state.height = std::max(height, 1);
  state.safeArea.reset();
}

Rect Screen::SafeArea() {
  return ScreenState::Instance().safeArea.value_or(Rect::FromCorners({0, 0}, Size()));
}

void Screen::SetSafeArea(const Rect& area) { ScreenState::Instance().safeArea = area; }

void Screen::BuildFrame(DrawList& list, float pixelScale) {
  list.Begin(Size(), pixelScale);
  const Camera* camera = Camera::Main();
  list.background = camera ? camera->backgroundColor : Color::Black();
  RenderQueue::Instance().Draw(list, Camera::MainWorldToScreen());
}

Bitmap Screen::ReadPixels() {
  const std::shared_ptr<RenderDevice> device = ScreenState::Instance().Device();
  if (!device) {
    Log::Error("Cannot read the screen back: no renderer is available");
    return {};
  }
  DrawList list;
  BuildFrame(list);
  return device->Capture(list);
}

Bitmap Screen::ReadPixels(const Rect& area) {
  const Bitmap screen = ReadPixels();
  if (screen.Empty()) return {};
  Bitmap part(WholePixels(area.width), WholePixels(area.height));
  const CairoContext context = PaintInto(part);
  cairo_paint(context.get());  // In black.
  const double rowsAbove = screen.height - std::round(area.y) - part.height;
  cairo_set_source_surface(context.get(), SurfaceOver(screen).get(), -std::round(area.x),
                           -rowsAbove);
  cairo_paint(context.get());
  return part;
}

void Screen::ShareDevice(std::weak_ptr<RenderDevice> device) {
  ScreenState::Instance().windowDevice = std::move(device);
}
