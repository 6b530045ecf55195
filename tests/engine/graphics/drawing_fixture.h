#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/graphics/artwork.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scenes.h"

/// A small screen, and the pictures of the art folder beside this file.
class DrawingTest : public testing::Test {
 protected:
  static constexpr int kSide = 200;
  static constexpr Color kRed{1, 0, 0, 1};
  static constexpr Color kGreen{0, 1, 0, 1};
  static constexpr Color kBlue{0, 0, 1, 1};

  DrawingTest();
  ~DrawingTest() override { EXPECT_THAT(errors, testing::IsEmpty()); }

  void Frames(int count) {
    while (count-- > 0) runtime.Step(1.0 / 60);
  }
  /// The pixel at a screen point, as 0xRRGGBB.
  static unsigned Rgb(const Bitmap& shot, int x, int y) {
    return shot.pixels.at((shot.height - 1 - y) * shot.width + x) & 0xFFFFFF;
  }

  std::vector<std::string> errors;
  Runtime runtime;
  Node& root = Scenes::Root();
};
