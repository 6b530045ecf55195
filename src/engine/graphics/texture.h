#pragma once

#include <memory>

#include "engine/graphics/bitmap.h"

/// Something that can produce pixels when they are first drawn. The back end asks once for each
/// density (texels to a logical pixel), and forgets the answer when the texture dies or memory is
/// short. Always owned by a `std::shared_ptr`.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  virtual ~Texture() = default;
  virtual Bitmap Rasterise(float density) const = 0;
};
