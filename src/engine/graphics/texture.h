#pragma once

#include <memory>

#include "engine/graphics/bitmap.h"

/// Takes a texture's pixels a band of whole rows at a time, top first, so that a large picture is
/// never held whole on its way to the back end.
class RowSink {
 public:
  /// The size comes first, once. False when the pixels are not wanted after all.
  virtual bool Begin(int width, int height) = 0;
  /// A band as wide as the texture, which the sink may change.
  virtual void Rows(int firstRow, Bitmap& rows) = 0;

 protected:
  ~RowSink() = default;
};

/// Something that can produce pixels when they are first drawn. The back end asks once for each
/// density (texels to a logical pixel), and forgets the answer when the texture dies or memory is
/// short. Always owned by a `std::shared_ptr`.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  virtual ~Texture() = default;
  virtual Bitmap Rasterise(float density) const = 0;
  /// The same pixels in bands. False on failure, which may come after some bands. By default all
  /// rows are one band.
  virtual bool RasteriseInRows(float density, RowSink& sink) const;
};
