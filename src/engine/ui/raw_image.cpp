/*
 * Draws one part of a picture, tinted, over the whole rectangle.
 */
#include "engine/ui/raw_image.h"

#include "engine/graphics/draw_list.h"

void RawImage::Draw(const Paint& paint) {
  paint.list.DrawPart(texture, uvRect, paint.toScreen, paint.rect, color * paint.tint);
}
