/*
 * Checks drawing at successive stages: the order in which renderers are called, the batches of a
 * draw list, and the pixels that come out of the screen or an offscreen device. Scene tests add
 * nodes and let Screen build or read a frame, while lower ones fill a DrawList by hand and capture
 * it. Errors logged on the way fail a test when the fixture is destroyed, so a test that expects
 * one must take it out of the list.
 */
#include <unistd.h>

#include <filesystem>

#include "drawing_fixture.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/packed_bitmap.h"
#include "engine/graphics/render_device.h"
#include "engine/graphics/sprite_renderer.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Writes down when it is drawn.
struct Marker : Renderer {
  explicit Marker(std::string& drawn) : drawn(drawn) {}
  void Draw(DrawList&, const Affine&) override { drawn += GetNode().Name(); }
  std::string& drawn;
};

class SortingTest : public DrawingTest {
 protected:
  Node& Mark(Node& parent, const char* name, float y, SortingLayer layer = SortingLayer::object,
             int order = 0) {
    Node& node = parent.AddChild(name, {0, y});
    node.Add<Marker>(drawn).SetSorting(layer, order);
    return node;
  }
  // Building a frame calls the markers in sorted order, and they append their names to the shared
  // string. Taking the string also empties it, so the next call starts afresh.
  std::string Order() {
    DrawList list;
    Screen::BuildFrame(list);
    return std::exchange(drawn, {});
  }

  std::string drawn;
};

Sprite Square(int side, std::uint32_t argb) {
  Bitmap bitmap(side, side);
  std::ranges::fill(bitmap.pixels, argb);
  return Sprite::FromPixels(std::move(bitmap));
}

// The names spell the expected order, and the nodes are added in a different one so that age alone
// cannot produce it. Layer outweighs order: a comes first despite its order of 200, and f follows
// e despite -5. Within a layer and order, a higher y is drawn earlier, and at equal height the
// older node goes first, as c before d.
TEST_F(SortingTest, ByLayerThenOrderThenHeightThenAge) {
  Mark(root, "g", -9, SortingLayer::overlay);
  Mark(root, "h", 9, SortingLayer::overlay);
  Mark(root, "f", 9, SortingLayer::drops, -5);
  Mark(root, "e", 9, SortingLayer::object, 1);
  Node& older = Mark(root, "c", 0);
  Mark(root, "d", 0);
  Mark(root, "b", 1);
  Mark(root, "a", -9, SortingLayer::under_object, 200);
  EXPECT_EQ(Order(), "abcdefgh");

  older.SetActive(false);
  EXPECT_EQ(Order(), "abdefgh");
  // Showing a node again must not make it younger, or c would now follow d.
  older.SetActive(true);
  EXPECT_EQ(Order(), "abcdefgh");
  older.Destroy();
  // Destruction takes effect at the end of a frame.
  Frames(1);
  EXPECT_EQ(Order(), "abdefgh");
}

// Orders inside a group count only there: c has 99 but stays in the tray, ahead of d with 50. The
// marker on the group's own node comes first, although the tray stands higher.
TEST_F(SortingTest, AGroupSortsAsOneThing) {
  Node& table = Mark(root, "|", 1);
  Node& fox = Mark(root, "a", 2);
  auto& group = fox.Add<SortingGroup>();
  Mark(fox, "d", 0, SortingLayer::object, 50);
  Node& tray = fox.AddChild("tray", {0, 5});
  tray.Add<SortingGroup>();
  Mark(tray, "c", 0, SortingLayer::object, 99);
  Mark(tray, "b", 0);
  EXPECT_EQ(Order(), "abcd|");

  // The fox drops from y 2 to 0, below the table at 1, so its whole group is now drawn after the
  // table.
  fox.SetPosition({0, 0});
  EXPECT_EQ(Order(), "|abcd");
  group.SetSorting(SortingLayer::under_object, -200);
  EXPECT_EQ(Order(), "abcd|");
  // The table now sorts among the tray's contents, where its y of 1 puts it before b at 0.
  table.SetParent(tray);
  EXPECT_EQ(Order(), "a|bcd");
}

TEST_F(DrawingTest, TheAssetBuildMeasuresPicturesAndPosesFigures) {
  // The negative corner means that the pivot lies 10 pixels inside the 40 by 60 picture.
  EXPECT_EQ(Sprite("flag").Bounds(), (Rect{-10, -10, 40, 60}));
  EXPECT_THAT(Sprite("frame").Borders(), testing::FieldsAre(8, 16, 12, 20));

  const auto colorOf = [](const Sprite& sprite) { return sprite.Resolve()->Rasterise(1).At(9, 9); };
  const std::vector<Sprite> walk = Sprite::Frames("figures/blob/walk");
  ASSERT_EQ(walk.size(), 2u);
  EXPECT_EQ(colorOf(walk[0]), kRed);
  EXPECT_EQ(colorOf(walk[1]), kGreen);
  EXPECT_EQ(colorOf("figures/blob/portrait"), kBlue);
}

TEST_F(DrawingTest, AMissingPictureIsOneErrorThatNamesIt) {
  EXPECT_FALSE(Sprite("food/stone").Exists());
  AddSprite(root, "none", {});
  AddSprite(root, "missing", "food/stone");
  DrawList list;
  // Two frames draw the missing picture twice, yet it must be logged once. The empty sprite logs
  // nothing.
  Screen::BuildFrame(list);
  Screen::BuildFrame(list);
  EXPECT_TRUE(list.Batches().empty());
  // Taking the errors out keeps the fixture's own check from failing the test.
  EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("food/stone")));
}

TEST_F(DrawingTest, TheDrawListBatchesCullsAndChoosesLevels) {
  DrawList list;
  // The second argument scales the levels expected below: 0.5 times a drawing scale of 1, 4 or
  // 0.25 gives 0.5, 2 or 0.125.
  list.Begin({200, 200}, 0.5f);
  const auto draw = [&](Vec2 at, float scale, float alpha = 1) {
    list.Draw("flag", Affine::Placement(at, 0, Vec2(scale)), {1, 1, 1, alpha});
  };
  draw({50, 50}, 1);
  // The flag would cover x from -41 to -1, just off the screen, so it is dropped. The next call is
  // dropped for its zero alpha.
  draw({-31, 50}, 1);
  draw({50, 50}, 1, 0);
  // Mirroring does not change the size, so this shares a level and a batch with the first flag:
  // two quads, 12 vertices.
  draw({60, 60}, -1);
  draw({50, 50}, 4);
  list.PushClip({0, 0, 100, 100});
  // Nested clips intersect, which leaves {80, 80, 20, 20}. The flag at 150 starts at 140 and falls
  // outside; the small one is kept.
  list.PushClip({80, 80, 100, 100});
  draw({150, 150}, 1);
  draw({90, 90}, 0.25f);

  const Texture* flag = Sprite("flag").Resolve();
  const Rect screen{0, 0, 200, 200};
  using testing::FieldsAre;
  EXPECT_THAT(list.Batches(),
              ElementsAre(FieldsAre(flag, 0.5f, screen, 0, 12), FieldsAre(flag, 2, screen, 12, 6),
                          FieldsAre(flag, 0.125f, Rect{80, 80, 20, 20}, 18, 6)));
}

TEST_F(DrawingTest, ASpriteLandsWhereTheCameraSaysItDoes) {
  auto& camera = root.AddChild("camera", {5, 7}).Add<Camera>();
  // Half the screen's height shows 0.5 units, so a unit is 200 pixels. The flag is 0.25 units
  // below the camera, hence 50 pixels below the centre.
  camera.orthographicSize = 0.5f;
  camera.backgroundColor = kGreen;
  SpriteRenderer& flag = AddSprite(root, "flag", "flag", {5, 6.75f});
  EXPECT_EQ(camera.WorldToScreenPoint({5, 6.75f}), Vec2(100, 50));
  EXPECT_EQ(camera.ScreenToWorldPoint({100, 50}), Vec2(5, 6.75f));

  // At twice its size it covers x from 80 to 160 and y from 30 to 150.
  const Bitmap shot = Screen::ReadPixels();
  EXPECT_EQ(Rgb(shot, 80, 30), 0x0000FFu);
  EXPECT_EQ(Rgb(shot, 159, 149), 0xFF0000u);
  EXPECT_EQ(Rgb(shot, 79, 30), 0x00FF00u);
  EXPECT_EQ(Rgb(shot, 159, 150), 0x00FF00u);

  // Flipping turns the flag about its pivot at x 100, so it now covers 40 to 120.
  flag.flipX = true;
  // The part starts at (-10, 140), so its pixel (50, 9) is (40, 149) on the screen, the flag's new
  // top left corner. Its first column lies off the screen and reads black.
  const Bitmap part = Screen::ReadPixels({-10, 140, 60, 20});
  EXPECT_EQ(Rgb(part, 50, 9), 0xFF0000u);
  EXPECT_EQ(Rgb(part, 50, 10), 0x00FF00u);
  EXPECT_EQ(Rgb(part, 49, 9), 0x00FF00u);
  EXPECT_EQ(part.At(0, 0), Color::Black());
}

TEST_F(DrawingTest, SlicesClipsAndTranslucencyReachThePixels) {
  DrawList list;
  list.Begin({200, 200});
  list.DrawSliced("frame", {}, {0, 0, 200, 100}, Color::White());
  // The clip cuts the fill down to x 0 to 100 and y 150 to 200, whose edges are probed below.
  list.PushClip({0, 150, 100, 50});
  list.Fill({}, {0, 100, 200, 100}, kBlue);
  list.PopClip();
  // The colour is already multiplied by its alpha. Half red drawn at half strength adds a quarter
  // of red and leaves three quarters of the blue beneath.
  const Sprite halfRed = Square(20, 0x80800000);
  list.Draw(halfRed, Affine::Translation({20, 180}), {1, 1, 1, 0.5f});
  const Bitmap shot = RenderDevice::Offscreen()->Capture(list);

  EXPECT_EQ(Rgb(shot, 6, 50), 0xFF0000u);
  // The bottom border is 20 high and the top one 16, so the middle spans y 20 to 84: rows 23 and
  // 81 are green, while 18 and 86 are still red.
  EXPECT_EQ(Rgb(shot, 12, 23), 0x00FF00u);
  EXPECT_EQ(Rgb(shot, 184, 81), 0x00FF00u);
  EXPECT_EQ(Rgb(shot, 100, 18), 0xFF0000u);
  EXPECT_EQ(Rgb(shot, 100, 86), 0xFF0000u);
  EXPECT_EQ(Rgb(shot, 99, 150), 0x0000FFu);
  EXPECT_EQ(Rgb(shot, 99, 149), 0u);
  EXPECT_EQ(Rgb(shot, 100, 150), 0u);
  // At counts rows from the top, unlike Rgb, so row 20 is y 179.
  EXPECT_NEAR(shot.At(20, 20).r, 0.25f, 0.02f);
  EXPECT_NEAR(shot.At(20, 20).b, 0.75f, 0.02f);
}

TEST_F(DrawingTest, TexturesAreDroppedWhenDeadOrOverBudgetAndComeBack) {
  constexpr std::size_t kEach = 10 * 10 * 4;
  const auto device = RenderDevice::Offscreen();
  device->textureBudgetBytes = 2 * kEach;
  const auto capture = [&](const std::vector<Sprite>& sprites) {
    DrawList list;
    list.Begin({10, 10});
    for (const Sprite& sprite : sprites) list.Draw(sprite, {}, {0, 0, 10, 10}, Color::White());
    return device->Capture(list).At(5, 5);
  };
  std::vector sprites{Square(10, 0xFFFF0000), Square(10, 0xFF00FF00), Square(10, 0xFF0000FF)};

  EXPECT_EQ(capture(sprites), kBlue);
  EXPECT_EQ(device->TextureBytes(), 3 * kEach) << "what is on screen stays";
  // One sprite per capture lets the device drop what that capture does not use, down to the budget
  // of two. A sprite whose texture was dropped gets a new one when it is drawn again.
  for (const Sprite& sprite : sprites) capture({sprite});
  EXPECT_EQ(device->TextureBytes(), 2 * kEach);
  EXPECT_EQ(capture({sprites[0]}), kRed);
  sprites.clear();
  // Textures of dead sprites go at the next capture, even an empty one.
  capture({});
  EXPECT_EQ(device->TextureBytes(), 0u);
}

TEST_F(DrawingTest, PngsKeepTheirPixelsAndFailuresAreReported) {
  const Bitmap flag = Sprite("flag").Resolve()->Rasterise(1);
  // The process id keeps test processes that run side by side from sharing a file.
  const auto file = std::filesystem::temp_directory_path() / fmt::format("flag-{}.png", getpid());
  ASSERT_TRUE(flag.SavePng(file));
  EXPECT_EQ(Bitmap::LoadPng(file).value().pixels, flag.pixels);
  EXPECT_FALSE(flag.SavePng(file / "inside-a-file.png"));
  EXPECT_FALSE(Bitmap().SavePng(file));
  // Forty bytes hold a PNG's signature and header chunk, 33 bytes, but no complete image data.
  std::filesystem::resize_file(file, 40);
  EXPECT_FALSE(Bitmap::LoadPng(file));
  std::filesystem::remove(file);
}

TEST_F(DrawingTest, PackedBitmapsKeepTheirPixelsAndACutFileIsRefused) {
  const Bitmap flag = Sprite("flag").Resolve()->Rasterise(1);
  const auto file = std::filesystem::temp_directory_path() / fmt::format("flag-{}", getpid());
  ASSERT_TRUE(SavePackedBitmap(flag, file));
  EXPECT_EQ(LoadPackedBitmap(file).value().pixels, flag.pixels);
  // The sizes are worked out before the first cut. One misses just the last byte and the other
  // leaves hardly a beginning.
  for (const std::uintmax_t size : {std::filesystem::file_size(file) - 1, std::uintmax_t{3}}) {
    std::filesystem::resize_file(file, size);
    EXPECT_FALSE(LoadPackedBitmap(file)) << size;
  }
  std::filesystem::remove(file);
}

}  // namespace
