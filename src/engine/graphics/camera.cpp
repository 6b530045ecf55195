/*
 * Maps between world and screen for the enabled cameras and picks the one that counts as main.
 * Cameras add themselves to the render queue when enabled and leave it when disabled; Main
 * searches that list, unless Render has put its own camera in charge for an offscreen frame.
 */
#include "engine/graphics/camera.h"

#include <algorithm>

#include "engine/graphics/render_queue.h"
#include "engine/graphics/screen.h"
#include "engine/scene/node.h"

namespace {

constexpr float kSmallestSize = 0.01f;

Affine View(Vec2 center, float pixelsPerUnit) {
  // A world point p lands at half the screen size plus (p - center) * pixelsPerUnit;
  // ScreenToWorldPoint inverts this by hand, so the two must change together.
  return Affine::Placement(Screen::Size() / 2.f - center * pixelsPerUnit, 0, Vec2(pixelsPerUnit));
}

}  // namespace

Camera* Camera::Main() {
  const RenderQueue& queue = RenderQueue::Instance();
  if (queue.offscreenCamera) return queue.offscreenCamera;
  // The search runs backwards, so the camera enabled last wins.
  const auto last = std::find_if(queue.cameras.rbegin(), queue.cameras.rend(),
                                 [](const Camera* camera) { return !camera->targetTexture; });
  return last == queue.cameras.rend() ? nullptr : *last;
}

Affine Camera::MainWorldToScreen() {
  const Camera* main = Main();
  return main ? main->WorldToScreen() : View({0, 0}, kPixelsPerUnit);
}

Affine Camera::WorldToScreen() const { return View(GetNode().Position(), PixelsPerUnit()); }

Vec2 Camera::WorldToScreenPoint(Vec2 world) const { return WorldToScreen() * world; }

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
  return GetNode().Position() + (screen - Screen::Size() / 2.f) / PixelsPerUnit();
}

float Camera::PixelsPerUnit() const {
  // A screen 1920 high with a size of 9.6 gives 960 / 9.6 = 100 pixels to a unit. The lower bound
  // keeps a zero or negative size from dividing by zero or flipping the view.
  return Screen::Size().y / 2 / std::max(orthographicSize, kSmallestSize);
}

Rect Camera::WorldRect() const {
  const Vec2 corner = ScreenToWorldPoint({0, 0});
  const Vec2 size = Screen::Size() / PixelsPerUnit();
  return {corner.x, corner.y, size.x, size.y};
}

void Camera::Render() {
  if (!targetTexture || targetTexture->Empty()) return;
  RenderQueue& queue = RenderQueue::Instance();
  // For this one frame the texture is the screen, and this the main camera.
  const Vec2 screenSize = Screen::Size();
  const Rect safeArea = Screen::SafeArea();
  Screen::SetSize(targetTexture->width, targetTexture->height);
  // Main would otherwise pass over this camera, since it has a target texture.
  queue.offscreenCamera = this;
  *targetTexture = Screen::ReadPixels();
  queue.offscreenCamera = nullptr;
  Screen::SetSize(static_cast<int>(screenSize.x), static_cast<int>(screenSize.y));
  Screen::SetSafeArea(safeArea);
}

void Camera::OnEnable() { RenderQueue::Instance().cameras.push_back(this); }

void Camera::OnDisable() { std::erase(RenderQueue::Instance().cameras, this); }
