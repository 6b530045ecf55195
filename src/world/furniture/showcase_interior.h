#pragma once

#include <vector>

#include "world/furniture/interior.h"

class SpriteRenderer;

/// One spot of a shelf where bread is shown.
struct ShowcaseMenuDisplayPosition {
  SpriteRenderer* spriteRdr = nullptr;
};

/// A shelf shows one bread at all its spots.
struct ShowcaseShelf {
  std::vector<ShowcaseMenuDisplayPosition> displayPositions;
};

/// The bakery's counter. Its shelves show the player's breads from the finest down, starting over
/// when there are more shelves than breads.
class ShowcaseInterior : public BaseInterior {
 public:
  void SetUpInterior() override;
  void UpdateInterior() override;

  std::vector<ShowcaseShelf> showcaseShelves;
};
