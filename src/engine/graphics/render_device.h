#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/draw_list.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

/// The SDL back end: turns draw lists into pixels. It uploads a texture when it is first drawn and
/// drops the least recently drawn when they exceed the budget.
class RenderDevice {
 public:
  static constexpr std::size_t kTextureBudgetBytes = std::size_t{96} << 20;

  /// For a window that outlives the device. Null on failure.
  static std::unique_ptr<RenderDevice> ForWindow(SDL_Window* window);
  /// For read-back without a display: OpenGL where there is a driver, else software.
  static std::unique_ptr<RenderDevice> Offscreen();
  ~RenderDevice();

  /// In device pixels.
  Vec2 OutputSize() const;
  /// Uploads the textures that the list needs, and drops what is over the budget. Drawing does
  /// this by itself.
  void Prepare(const DrawList& list);
  /// Shows the list in `viewport` (device pixels from the top left), with black around it.
  void Present(const DrawList& list, const Rect& viewport);
  /// Draws the list at its logical size. Empty on failure.
  Bitmap Capture(const DrawList& list);
  /// The same for a part in whole logical pixels; what lies outside the screen is black.
  Bitmap Capture(const DrawList& list, const Rect& area);

  std::size_t TextureBytes() const { return textureBytes_; }
  std::size_t textureBudgetBytes = kTextureBudgetBytes;

 private:
  struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
  };
  template <class T>
  using Owned = std::unique_ptr<T, SdlDeleter>;

  struct Upload {
    std::weak_ptr<const Texture> source;
    Owned<SDL_Texture> texture;
    std::size_t bytes = 0;
    std::uint64_t lastFrame = 0;
  };

  RenderDevice() = default;
  void Adopt(SDL_Renderer* renderer);
  void Submit(const DrawList& list, const Rect& viewport);
  void ConvertVertices(const DrawList& list, const Affine& toDevice);
  SDL_Texture* Uploaded(const Texture& texture, float density);
  /// Null on failure; `bytes` is what it takes up.
  Owned<SDL_Texture> MakeTexture(const Texture& texture, float density, std::size_t& bytes) const;
  void DropUnusedTextures();

  bool ownsVideo_ = false;
  Owned<SDL_Window> hiddenWindow_;
  Owned<SDL_Surface> softwareSurface_;
  Owned<SDL_Renderer> renderer_;
  /// SDL's software renderer can only blend straight alpha.
  bool premultiplied_ = true;
  std::map<std::pair<const Texture*, float>, Upload> uploads_;
  std::size_t textureBytes_ = 0;
  std::uint64_t frame_ = 0;
  std::vector<DrawList::Vertex> deviceVertices_;
};
