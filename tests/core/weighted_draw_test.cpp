/*
 * Checks that WeightedDraw gives a roll to the first key whose running total of weights reaches
 * it, and that random draws follow the weights.
 */
#include "core/weighted_draw.h"

#include "support/game_test.h"

namespace {

using WeightedDrawTest = GameTest;

TEST_F(WeightedDrawTest, ABoundaryGoesToTheEarlierKeyAndOddsFollowTheWeights) {
  WeightedDraw<char> draw;
  EXPECT_FALSE(draw.Draw());
  draw.Add('a', 1);
  draw.Add('z', 0);
  draw.Add('b', 3);
  EXPECT_EQ(draw.At(0), 'a');
  EXPECT_EQ(draw.At(1), 'a');
  EXPECT_EQ(draw.At(1.01f), 'b');
  EXPECT_EQ(draw.At(4), 'b');

  int heavier = 0;
  for (int i = 0; i < 4000; ++i) heavier += draw.Draw() == 'b';
  // Weight 3 of 4 over 4000 draws makes 3000.
  EXPECT_NEAR(heavier, 3000, 120);
}

}  // namespace
