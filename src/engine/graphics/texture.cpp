/*
 * Passes the whole picture on as one band; a sink that declines it still counts as success.
 */
#include "engine/graphics/texture.h"

bool Texture::RasteriseInRows(float density, RowSink& sink) const {
  Bitmap bitmap = Rasterise(density);
  if (bitmap.Empty()) return false;
  if (sink.Begin(bitmap.width, bitmap.height)) sink.Rows(0, bitmap);
  return true;
}
