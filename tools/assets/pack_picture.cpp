// pack_picture IN.png OUT.pixels: the asset build's last step.

#include <cstdlib>
#include <iostream>

#include "engine/graphics/packed_bitmap.h"

int main(int count, char** arguments) {
  const std::optional<Bitmap> bitmap = count == 3 ? Bitmap::LoadPng(arguments[1]) : std::nullopt;
  if (bitmap && SavePackedBitmap(*bitmap, arguments[2])) return EXIT_SUCCESS;
  std::cerr << "pack_picture needs a PNG that it can read and a file that it can write\n";
  return EXIT_FAILURE;
}
