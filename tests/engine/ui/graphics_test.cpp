/*
 * Draws images, masks, groups, dimmers and labels on a small canvas and checks the pixels read
 * back from the screen. The image, mask and dimmer tests reduce a shot to four sample points, so
 * an expected string such as "#.#." reads as a picture with its left half lit. Block() supplies
 * the sprites, and its clear quarter tells a hole's shape from its rectangle. The typing test
 * compares which pixel columns hold ink instead.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/dimmer.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "ui_fixture.h"

namespace {

class GraphicsTest : public UiTest {
 protected:
  /// White, but for a transparent top left quarter if `notched`.
  static Sprite Block(int width, int height, bool notched = false) {
    Bitmap bitmap(width, height);
    for (int i = 0; i < width * height; ++i) {
      // Pixels run row by row from the top: i % width is the column and i / width the row. In a
      // notched 16 x 16 block, columns 0 to 7 of rows 0 to 7 stay clear.
      const bool inNotch = notched && i % width < width / 2 && i / width < height / 2;
      bitmap.pixels[i] = inNotch ? 0 : 0xFFFFFFFF;
    }
    return Sprite::FromPixels(std::move(bitmap));
  }

  /// The screen's quarters in reading order: '#' for a lit one.
  static std::string Quarters() {
    const Bitmap shot = Screen::ReadPixels();
    std::string lit;
    // Screen y grows upward, so 160 comes first to give the top row. The points lie well inside
    // their quarters, away from edges where rounding could decide the result.
    for (const int y : {160, 40}) {
      // Any colour but black counts as lit, so tests that care about the colour must read it with
      // Rgb themselves.
      for (const int x : {40, 160}) lit += Rgb(shot, x, y) ? '#' : '.';
    }
    return lit;
  }
};

TEST_F(GraphicsTest, AnImageFillsInEachDirection) {
  auto& image = AddRect(canvas, "Bar").Add<Image>(Block(8, 8));
  // Both turning fills start at twelve o'clock: 0.75 clockwise leaves only the top left dark, 0.25
  // anticlockwise lights only that. An amount above 1 acts as a full bar, and NAN as an empty one.
  const std::tuple<FillDirection, float, const char*> cases[] = {
      {FillDirection::rightward, 0.5f, "#.#."},  {FillDirection::leftward, 0.5f, ".#.#"},
      {FillDirection::upward, 0.5f, "..##"},     {FillDirection::downward, 0.5f, "##.."},
      {FillDirection::clockwise, 0.75f, ".###"}, {FillDirection::anticlockwise, 0.25f, "#..."},
      {FillDirection::clockwise, 7.f, "####"},   {FillDirection::rightward, NAN, "...."}};
  for (const auto& [direction, amount, lit] : cases) {
    image.fillDirection = direction;
    image.SetFillAmount(amount);
    EXPECT_EQ(Quarters(), lit) << amount;
  }
}

TEST_F(GraphicsTest, APictureKeepsItsAspectAndAMaskAndAGroupApplyToChildren) {
  // The padding of 100 on the left limits the visible window to the right half of the screen.
  auto& mask = AddRect(canvas, "Window").Add<Mask>(Padding(100, 0, 0, 0));
  auto& image = AddRect(mask.GetNode(), "Wide").Add<Image>(Block(16, 8), kRed);
  // By default the 2:1 picture fits inside the square as a band from y 50 to 150, which misses the
  // sample points at 40 and 160.
  EXPECT_EQ(Quarters(), "....");
  image.fit = ImageFit::cover;
  // Covering makes the picture 400 x 200, so it reaches all four points and the mask alone darkens
  // the left ones.
  EXPECT_EQ(Quarters(), ".#.#");
  canvas.Add<CanvasGroup>(0.5f);
  // The group sits two levels above the image, yet halves its red from 255 to about 128. The
  // tolerance allows for rounding in the blend.
  EXPECT_NEAR(Rgb(Screen::ReadPixels(), 150, 100) >> 16, 128, 2);
}

TEST_F(GraphicsTest, TheDimmerLeavesOutTheShapesOfItsHoles) {
  auto& dimmer = AddRect(canvas, "Dim").Add<Dimmer>(kBlue);
  auto& shaped = Box(canvas, "Shaped", {20, 20, 160, 160}).Add<Hole>(dimmer, Block(16, 16, true));
  // The hole spans 20 to 180 both ways. Its sprite's clear top left quarter cuts nothing, so the
  // dimmer stays lit there.
  EXPECT_EQ(Quarters(), "#...");
  EXPECT_EQ(Rgb(Screen::ReadPixels(), 190, 100), 0x0000FFu);
  // A hole without a sprite cuts its whole rectangle, here the one around the sample point (40,
  // 40). Once the shaped hole is inactive, the other three points are dimmed again.
  Box(canvas, "Square", {0, 0, 60, 60}).Add<Hole>(dimmer);
  shaped.SetActive(false);
  EXPECT_EQ(Quarters(), "##.#");
}

TEST_F(GraphicsTest, TypingRevealsCharactersWhereTheWholeTextHasThem) {
  auto& label = AddRect(canvas, "Line")
                    .Add<Label>("éM<color=#00FF00>MM", TextStyle{.size = 40, .color = kRed});
  // Lists the x positions that hold ink along the middle row. A glyph that moved would change the
  // list, even if the same characters were shown.
  const auto inkedColumns = [] {
    const Bitmap shot = Screen::ReadPixels();
    std::vector<int> columns;
    for (int x = 0; x < kSide; ++x) {
      if (Rgb(shot, x, kSide / 2)) columns.push_back(x);
    }
    return columns;
  };
  // The accented letter counts once although UTF-8 stores it in two bytes, and the colour tag
  // counts for nothing.
  EXPECT_EQ(label.CharacterCount(), 4);
  const std::vector<int> whole = inkedColumns();
  size_t before = 0;
  for (int count = 1; count <= 4; ++count) {
    label.SetVisibleCharacters(count);
    const std::vector<int> typed = inkedColumns();
    ASSERT_GT(typed.size(), before);
    // The first inked column stays put because hidden characters keep their room. Laying out only
    // the typed part would shift the text as it grows.
    EXPECT_EQ(typed.front(), whole.front());
    before = typed.size();
  }
  EXPECT_EQ(before, whole.size());
}

}  // namespace
