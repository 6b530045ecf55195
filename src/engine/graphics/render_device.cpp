/*
 * Owns an SDL renderer and turns draw lists into a window's picture or a bitmap. `Present` and
 * `Capture` both go through `Submit`, which readies the textures, paints the background, converts
 * the vertices to device pixels and draws batch by batch. Uploads are cached by texture address
 * and density, and a frame number raised in `Prepare` tells which may be dropped. `Adopt` settles
 * once whether blending is premultiplied; vertex colours, texture pixels and blend modes must all
 * follow that one flag.
 */
#include "engine/graphics/render_device.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/graphics/texture.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// The OpenGL driver is unloaded without freeing all that it allocated, and by then the leak checker
// no longer knows its name.
#ifdef __SANITIZE_ADDRESS__
using IgnoreDriverLeaks = __lsan::ScopedDisabler;
#else
struct IgnoreDriverLeaks {};
#endif

constexpr int kBytesPerPixel = 4;
constexpr std::uint32_t kOpaque = 0xFF000000;

// The source colour is added as it is, since its alpha is already multiplied in; what lies below
// keeps one minus that alpha.
SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Alpha 128 with a channel of 64 gives 64 * 255 / 128, so 127. Alpha 0 would divide by zero and
// 255 would change nothing, so both are passed over; the cap keeps a channel above its alpha from
// spilling into the next.
void Unpremultiply(Bitmap& bitmap) {
  for (std::uint32_t& pixel : bitmap.pixels) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255) continue;
    const auto channel = [&](int shift) {
      return std::min((pixel >> shift & 0xFF) * 255 / alpha, 255u) << shift;
    };
    pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
  }
}

int Round(float value) { return static_cast<int>(std::lround(value)); }

// Logical y runs up and device y down, so the top edge is `y + height`. Edges are rounded rather
// than sizes, so neighbours meet: at a scale of 1, two widths of 1.5 from 0 have edges at 0, 2 and
// 3.
SDL_Rect DeviceRect(const Affine& toDevice, const Rect& rect) {
  const Vec2 topLeft = toDevice * Vec2(rect.x, rect.y + rect.height);
  const Vec2 bottomRight = toDevice * Vec2(rect.x + rect.width, rect.y);
  return {Round(topLeft.x), Round(topLeft.y), Round(bottomRight.x) - Round(topLeft.x),
          Round(bottomRight.y) - Round(topLeft.y)};
}

void SetDrawColor(SDL_Renderer* renderer, Color color) {
  const auto byte = [](float value) { return static_cast<Uint8>(Round(Clamp01(value) * 255)); };
  SDL_SetRenderDrawColor(renderer, byte(color.r), byte(color.g), byte(color.b), SDL_ALPHA_OPAQUE);
}

}  // namespace

void RenderDevice::SdlDeleter::operator()(SDL_Renderer* renderer) const {
  SDL_DestroyRenderer(renderer);
}
void RenderDevice::SdlDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
void RenderDevice::SdlDeleter::operator()(SDL_Texture* texture) const {
  SDL_DestroyTexture(texture);
}
void RenderDevice::SdlDeleter::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

std::unique_ptr<RenderDevice> RenderDevice::ForWindow(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) return nullptr;
  std::unique_ptr<RenderDevice> device(new RenderDevice);
  device->Adopt(renderer);
  return device;
}

std::unique_ptr<RenderDevice> RenderDevice::Offscreen() {
  [[maybe_unused]] const IgnoreDriverLeaks ignore;
  std::unique_ptr<RenderDevice> device(new RenderDevice);
  // The driver is chosen only if this call starts SDL's video; if it already runs, it is joined as
  // it is.
  const bool starting = !SDL_WasInit(SDL_INIT_VIDEO);
  if (starting) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  }
  device->ownsVideo_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  // Reset so that a later start of video is free to pick its own driver.
  if (starting) SDL_ResetHint(SDL_HINT_VIDEODRIVER);

  // Captures go to a texture, so the window or surface is only there to own the renderer.
  SDL_Renderer* renderer = nullptr;
  if (device->ownsVideo_)
    device->hiddenWindow_.reset(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN));
  if (device->hiddenWindow_) renderer = SDL_CreateRenderer(device->hiddenWindow_.get(), -1, 0);
  if (!renderer) {
    device->softwareSurface_.reset(
        SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
    renderer = SDL_CreateSoftwareRenderer(device->softwareSurface_.get());
  }
  if (!renderer) return nullptr;
  device->Adopt(renderer);
  return device;
}

RenderDevice::~RenderDevice() {
  // Textures go before their renderer, which would otherwise free them itself and leave dangling
  // pointers to destroy. The renderer goes before its window, and the surface it may draw on is a
  // member that outlives this body.
  uploads_.clear();
  renderer_.reset();
  hiddenWindow_.reset();
  if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void RenderDevice::Adopt(SDL_Renderer* renderer) {
  renderer_.reset(renderer);
  // A renderer that refuses the custom mode gets straight alpha. The mode set here also serves
  // batches without a texture.
  premultiplied_ = SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlend()) == 0;
  if (!premultiplied_) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

Vec2 RenderDevice::OutputSize() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return Vec2(width, height);
}

void RenderDevice::Prepare(const DrawList& list) {
  // Raised before the uploads, so that what this list uses carries the current number and the
  // budget cannot drop it.
  ++frame_;
  for (const DrawList::Batch& batch : list.Batches()) {
    if (batch.texture) Uploaded(*batch.texture, batch.density);
  }
  DropUnusedTextures();
}

void RenderDevice::Present(const DrawList& list, const Rect& viewport) {
  Submit(list, viewport);
  SDL_RenderPresent(renderer_.get());
}

Bitmap RenderDevice::Capture(const DrawList& list) {
  return Capture(list, Rect::FromCorners({0, 0}, list.ScreenSize()));
}

Bitmap RenderDevice::Capture(const DrawList& list, const Rect& area) {
  [[maybe_unused]] const IgnoreDriverLeaks ignore;
  const Vec2 size = list.ScreenSize();
  Bitmap bitmap(Round(area.width), Round(area.height));
  if (bitmap.Empty()) return {};
  const Owned<SDL_Texture> target(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                                    SDL_TEXTUREACCESS_TARGET, bitmap.width,
                                                    bitmap.height));
  bool captured = target && SDL_SetRenderTarget(renderer_.get(), target.get()) == 0;
  if (captured) {
    // Shifts the screen so that the area's top left falls on the bitmap's: with a screen height of
    // 600 and an area from y 100 to 300, the viewport's y is -300, and logical y 300 lands on row
    // 0. The width is the list's own, so the scale is 1.
    Submit(list, {-area.x, area.y + area.height - size.y, size.x, size.y});
    captured = SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888,
                                    bitmap.pixels.data(), bitmap.width * kBytesPerPixel) == 0;
    SDL_SetRenderTarget(renderer_.get(), nullptr);
  }
  if (!captured) {
    Log::Error("Cannot read the screen back: {}", SDL_GetError());
    return {};
  }
  for (std::uint32_t& pixel : bitmap.pixels) pixel |= kOpaque;
  return bitmap;
}

void RenderDevice::Submit(const DrawList& list, const Rect& viewport) {
  Prepare(list);
  SDL_Renderer* renderer = renderer_.get();
  const Vec2 size = list.ScreenSize();
  // The widths alone give the scale for both axes, and logical y 0 lies on the viewport's bottom
  // edge.
  const float scale = viewport.width / size.x;
  const Affine toDevice{{scale, 0}, {0, -scale}, {viewport.x, viewport.y + viewport.height}};

  SDL_RenderSetClipRect(renderer, nullptr);
  SetDrawColor(renderer, {0, 0, 0, 1});
  SDL_RenderClear(renderer);
  const SDL_Rect screen = DeviceRect(toDevice, {0, 0, size.x, size.y});
  SetDrawColor(renderer, list.background);
  SDL_RenderFillRect(renderer, &screen);

  ConvertVertices(list, toDevice);
  for (const DrawList::Batch& batch : list.Batches()) {
    SDL_Texture* texture = batch.texture ? Uploaded(*batch.texture, batch.density) : nullptr;
    const SDL_Rect clip = DeviceRect(toDevice, batch.clip);
    // A texture that failed to upload is skipped, as drawing without it would give a plain
    // coloured shape.
    if ((batch.texture && !texture) || SDL_RectEmpty(&clip)) continue;
    SDL_RenderSetClipRect(renderer, &clip);
    const DrawList::Vertex& first = deviceVertices_[batch.firstVertex];
    constexpr int kStride = sizeof(DrawList::Vertex);
    // Position, colour and texture coordinates are read in place from the one vertex array by its
    // stride. No indices are passed, so each three vertices make a triangle.
    SDL_RenderGeometryRaw(renderer, texture, &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(first.rgba.data()), kStride,
                          &first.uv.x, kStride, batch.vertexCount, nullptr, 0, 0);
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

void RenderDevice::ConvertVertices(const DrawList& list, const Affine& toDevice) {
  deviceVertices_ = list.Vertices();
  for (DrawList::Vertex& vertex : deviceVertices_) {
    vertex.position = toDevice * vertex.position;
    if (!premultiplied_) continue;
    auto& [red, green, blue, alpha] = vertex.rgba;
    // Adding 127 rounds to the nearest: 201 at alpha 128 gives 25855 / 255, so 101, where cutting
    // off would give 100.
    for (std::uint8_t* channel : {&red, &green, &blue}) {
      *channel = static_cast<std::uint8_t>((*channel * alpha + 127) / 255);
    }
  }
}

SDL_Texture* RenderDevice::Uploaded(const Texture& texture, float density) {
  Upload& upload = uploads_[{&texture, density}];
  // An expired source is a new entry, or a dead texture whose address has been used again.
  if (upload.source.expired()) {
    textureBytes_ -= upload.bytes;
    upload.texture = MakeTexture(texture, density, upload.bytes);
    textureBytes_ += upload.bytes;
    // Set even when the texture could not be made, so that a failure is remembered as a null and
    // not tried again on every frame.
    upload.source = texture.weak_from_this();
  }
  upload.lastFrame = frame_;
  return upload.texture.get();
}

RenderDevice::Owned<SDL_Texture> RenderDevice::MakeTexture(const Texture& texture, float density,
                                                           std::size_t& bytes) const {
  // The pixels go up a band at a time as they are made, so that a backdrop is never held whole in
  // memory beside its texture.
  struct Sink final : RowSink {
    bool Begin(int width, int height) override {
      result.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                     width, height));
      if (!result) {
        Log::Error("Cannot make a {}x{} texture: {}", width, height, SDL_GetError());
        return false;
      }
      // Widened first, so that the product is not worked out in int.
      bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kBytesPerPixel;
      return true;
    }
    void Rows(int firstRow, Bitmap& rows) override {
      if (!premultiplied) Unpremultiply(rows);
      const SDL_Rect band{0, firstRow, rows.width, rows.height};
      SDL_UpdateTexture(result.get(), &band, rows.pixels.data(), rows.width * kBytesPerPixel);
    }

    SDL_Renderer* renderer;
    bool premultiplied;
    Owned<SDL_Texture> result;
    std::size_t bytes = 0;
  } sink;
  sink.renderer = renderer_.get();
  sink.premultiplied = premultiplied_;
  bytes = 0;
  // After a failure halfway, the partly filled texture is freed with the sink and `bytes` stays
  // zero.
  if (!texture.RasteriseInRows(density, sink) || !sink.result) return nullptr;
  bytes = sink.bytes;
  SDL_Texture* made = sink.result.get();
  SDL_SetTextureBlendMode(made, premultiplied_ ? PremultipliedBlend() : SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
  return std::move(sink.result);
}

void RenderDevice::DropUnusedTextures() {
  const auto drop = [this](auto entry) {
    textureBytes_ -= entry->second.bytes;
    return uploads_.erase(entry);
  };
  for (auto entry = uploads_.begin(); entry != uploads_.end();) {
    entry = entry->second.source.expired() ? drop(entry) : std::next(entry);
  }
  // An excess means at least one entry, as the total is the sum of theirs. The budget never drops
  // what the current frame uses, so a single frame may exceed it.
  while (textureBytes_ > textureBudgetBytes) {
    const auto oldest = std::ranges::min_element(
        uploads_, {}, [](const auto& entry) { return entry.second.lastFrame; });
    if (oldest->second.lastFrame == frame_) break;
    drop(oldest);
  }
}
