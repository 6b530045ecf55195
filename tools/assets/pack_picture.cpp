// pack_picture IN.png OUT.pixels [LEFT TOP RIGHT BOTTOM [HALVINGS]]: the asset build's last step.
// The four numbers are margins in pixels, which are kept as pieces of their own; HALVINGS is how
// many smaller levels to add.

#include <cstdlib>
#include <iostream>
#include <string>

#include "engine/graphics/packed_bitmap.h"

int main(int count, char** arguments) {
  if (count != 3 && count != 7 && count != 8) {
    std::cerr << "usage: pack_picture IN.png OUT.pixels [LEFT TOP RIGHT BOTTOM [HALVINGS]]\n";
    return EXIT_FAILURE;
  }
  PixelMargins margins;
  int halvings = 0;
  try {
    const auto number = [&](int index) { return index < count ? std::stoi(arguments[index]) : 0; };
    margins = {number(3), number(4), number(5), number(6)};
    halvings = number(7);
  } catch (const std::exception&) {
    std::cerr << "pack_picture: the margins and halvings must be whole numbers\n";
    return EXIT_FAILURE;
  }
  const std::optional<Bitmap> bitmap = Bitmap::LoadPng(arguments[1]);
  if (bitmap && SavePackedBitmap(*bitmap, arguments[2], margins, halvings)) return EXIT_SUCCESS;
  std::cerr << "pack_picture needs a PNG that it can read and a file that it can write\n";
  return EXIT_FAILURE;
}
