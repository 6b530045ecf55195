/*
 * Keeps the screen's size and builds its picture: the main camera's scene goes into a draw list,
 * for a caller to show or for a device to read back. `ShareDevice` lends the window's device;
 * while none is alive, a read-back makes an offscreen one at first need and keeps it. Sizes and
 * devices live in one shared state.
 */
#include "engine/graphics/screen.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/render_device.h"
#include "engine/graphics/render_queue.h"

namespace {

constexpr float kLongestReadSide = 8192;

struct ScreenState : Singleton<ScreenState> {
  std::shared_ptr<RenderDevice> Device() {
    if (auto shared = windowDevice.lock()) return shared;
    // A failed attempt leaves null, so the next read tries again.
    if (!offscreenDevice) offscreenDevice = RenderDevice::Offscreen();
    return offscreenDevice;
  }

  int width = Runtime::Current().Options().screenWidth;
  int height = Runtime::Current().Options().screenHeight;
  std::optional<Rect> safeArea;
  std::weak_ptr<RenderDevice> windowDevice;
  std::shared_ptr<RenderDevice> offscreenDevice;
};

float WholePixels(float length, float least) {
  // `fmax` passes over a NaN, which so becomes `least`, and infinities are held within the bounds.
  return std::round(std::fmin(std::fmax(length, least), kLongestReadSide));
}

void DrawScene(DrawList& list) {
  const Camera* camera = Camera::Main();
  list.background = camera ? camera->backgroundColor : Color::Black();
  RenderQueue::Instance().Draw(list, Camera::MainWorldToScreen());
}

}  // namespace

int Screen::Width() { return ScreenState::Instance().width; }

int Screen::Height() { return ScreenState::Instance().height; }

Vec2 Screen::Size() { return Vec2(Width(), Height()); }

void Screen::SetSize(int width, int height) {
  ScreenState& state = ScreenState::Instance();
  state.width = std::max(width, 1);
  state.height = std::max(height, 1);
  // The old safe area belonged to the old size; until a new one is set, it is the whole screen.
  state.safeArea.reset();
}

Rect Screen::SafeArea() {
  return ScreenState::Instance().safeArea.value_or(Rect::FromCorners({0, 0}, Size()));
}

void Screen::SetSafeArea(const Rect& area) { ScreenState::Instance().safeArea = area; }

void Screen::BuildFrame(DrawList& list, float pixelScale) {
  list.Begin(Size(), pixelScale);
  DrawScene(list);
}

Bitmap Screen::ReadPixels() { return ReadPixels(Rect::FromCorners({0, 0}, Size())); }

Bitmap Screen::ReadPixels(const Rect& area) {
  const std::shared_ptr<RenderDevice> device = ScreenState::Instance().Device();
  if (!device) {
    Log::Error("Cannot read the screen back: no renderer is available");
    return {};
  }
  const Rect part{WholePixels(area.x, -kLongestReadSide), WholePixels(area.y, -kLongestReadSide),
                  WholePixels(area.width, 0), WholePixels(area.height, 0)};
  DrawList list;
  list.Begin(Size());
  // The scene is clipped to the same rounded part that the device then reads.
  list.PushClip(part);
  DrawScene(list);
  return device->Capture(list, part);
}

void Screen::ShareDevice(std::weak_ptr<RenderDevice> device) {
  ScreenState::Instance().windowDevice = std::move(device);
}
