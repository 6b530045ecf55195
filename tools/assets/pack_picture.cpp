// pack_picture IN.png OUT.pixels [LEFT TOP RIGHT BOTTOM]: the asset build's last step. The four
// numbers are margins in pixels, which are kept as pieces of their own.

#include <cstdlib>
#include <iostream>
#include <string>

#include "engine/graphics/packed_bitmap.h"

int main(int count, char** arguments) {
  if (count != 3 && count != 7) {
    std::cerr << "usage: pack_picture IN.png OUT.pixels [LEFT TOP RIGHT BOTTOM]\n";
    return EXIT_FAILURE;
  }
  const std::optional<Bitmap> bitmap = Bitmap::LoadPng(arguments[1]);
  std::vector<PixelRect> pieces;
  if (bitmap && count == 7) {
    try {
      const auto margin = [&](int index) { return std::stoi(arguments[3 + index]); };
      pieces =
          CutOffMargins(bitmap->width, bitmap->height, margin(0), margin(1), margin(2), margin(3));
    } catch (const std::exception&) {
      std::cerr << "pack_picture: the margins must be whole numbers\n";
      return EXIT_FAILURE;
    }
  }
  if (bitmap && SavePackedBitmap(*bitmap, arguments[2], pieces)) return EXIT_SUCCESS;
  std::cerr << "pack_picture needs a PNG that it can read and a file that it can write\n";
  return EXIT_FAILURE;
}
