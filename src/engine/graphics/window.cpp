/*
 * Opens an SDL window with a render device and shows the logical screen in it, centred between
 * bars. Letterbox is the shared piece: the opening size, the drawn viewport and the mapping of
 * pointer positions all come from it, so a point maps back to exactly where it was drawn. The
 * viewport is worked out anew at each use, so resizing needs no handling here.
 */
#include "engine/graphics/window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/graphics/artwork.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/render_device.h"
#include "engine/graphics/screen.h"

namespace {

/// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.92f;
constexpr float kSmallestScale = 0.2f;
constexpr int kIconPixels = 128;

/// The largest rectangle of the screen's shape, centred in `outer`, on whole pixels.
Rect Letterbox(Vec2 outer) {
  const Vec2 screen = Screen::Size();
  // The tighter side decides. A 1080 by 1920 screen in 2560 by 1440 has ratios 2.37 and 0.75, so
  // it becomes 810 by 1440 with its left edge at (2560 - 810) / 2 = 875.
  const float scale = std::min(outer.x / screen.x, outer.y / screen.y);
  const float width = std::max(std::round(screen.x * scale), 1.f);
  const float height = std::max(std::round(screen.y * scale), 1.f);
  return {std::floor((outer.x - width) / 2), std::floor((outer.y - height) / 2), width, height};
}

Vec2 OpeningSize() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return Screen::Size() / 2.f;
  const Rect fitted = Letterbox(Vec2(usable.w, usable.h) * kShareOfDisplay);
  return {fitted.width, fitted.height};
}

/// With no display SDL falls back on drivers that show nothing.
bool FellBackOnInvisibleDriver() {
  // Call this only once the video subsystem has started: before that SDL returns null, from which
  // no string_view can be made.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  // An invisible driver that was asked for by hint is accepted, so that running without a display
  // on purpose still works.
  return (driver == "offscreen" || driver == "dummy") && !(asked && driver == asked);
}

}  // namespace

struct Window::Parts {
  ~Parts() {
    // The device draws into the window, so it goes first, and both go before the video subsystem
    // stops.
    device.reset();
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  SDL_Window* window = nullptr;
  std::shared_ptr<RenderDevice> device;
  DrawList list;
};

Window::Window(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}
Window::~Window() = default;

std::unique_ptr<Window> Window::Open(const std::string& title, std::string& error) {
  // An idle game is left running: it must not keep the display awake or stop the compositor.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // Made straight after the subsystem starts, so that each early return below also stops it
  // through the destructor.
  auto parts = std::make_unique<Parts>();
  if (FellBackOnInvisibleDriver()) {
    error = "no display was found";
    return nullptr;
  }

  const glm::ivec2 size(OpeningSize());
  parts->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   size.x, size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (parts->window) parts->device = RenderDevice::ForWindow(parts->window);
  // The device stays null when the window failed too, so this one check covers both failures.
  if (!parts->device) {
    error = SDL_GetError();
    return nullptr;
  }
  const glm::ivec2 smallest(Screen::Size() * kSmallestScale);
  SDL_SetWindowMinimumSize(parts->window, smallest.x, smallest.y);
  return std::unique_ptr<Window>(new Window(std::move(parts)));
}

void Window::SetIcon(const Sprite& icon) {
  const Artwork* picture = icon.Resolve();
  if (!picture) return;
  // The longer side comes to kIconPixels: a picture of 256 by 512 logical pixels is drawn at
  // density 128 / 512 = 0.25, about 64 by 128.
  Bitmap bitmap = picture->Rasterise(kIconPixels / std::max(picture->size.x, picture->size.y));
  // The surface borrows the bitmap's memory instead of copying it, so `bitmap` must outlive
  // `surface`.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
      bitmap.width * static_cast<int>(sizeof(std::uint32_t)), SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return;
  SDL_SetWindowIcon(parts_->window, surface);
  SDL_FreeSurface(surface);
}

void Window::DrawFrame() {
  const Rect viewport = Letterbox(parts_->device->OutputSize());
  Screen::ShareDevice(parts_->device);
  Screen::BuildFrame(parts_->list, viewport.width / Screen::Size().x);
  parts_->device->Present(parts_->list, viewport);
}

Vec2 Window::ToScreenPoint(Vec2 windowPoint) const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(parts_->window, &width, &height);
  // Mouse positions are in window units, which on a high-density display are not output pixels; a
  // fraction of the window holds for both. The lower bound of 1 prevents a division by zero.
  return FingerToScreenPoint(windowPoint / Vec2(std::max(width, 1), std::max(height, 1)));
}

Vec2 Window::FingerToScreenPoint(Vec2 fraction) const {
  const Vec2 output = parts_->device->OutputSize();
  const Rect viewport = Letterbox(output);
  const Vec2 pixel = fraction * output;
  // Takes off the bars and turns y up. With output 2560 wide and a viewport 810 wide at x 875,
  // fraction 0.5 is pixel 1280, and (1280 - 875) / 810 = 0.5 of the screen's width.
  return Screen::Size() * Vec2((pixel.x - viewport.x) / viewport.width,
                               1 - (pixel.y - viewport.y) / viewport.height);
}
