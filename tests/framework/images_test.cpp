/*
 * Checks bitmap resizing and the saving of a camera's view as a PNG. The resize tests fill bitmaps
 * with known or seeded pixels, change them in place and compare exact values. The scene test goes
 * through the disk: it saves, loads the file back and samples single pixels, then makes saves fail
 * and counts the success messages.
 */
#include <random>

#include "engine/graphics/camera.h"
#include "engine/ui/image.h"
#include "framework/images/screen_shot_util.h"
#include "framework/images/texture_scale_util.h"
#include "toolbox_test.h"

namespace {

using Quillbark::Util::ScreenShotUtil::SaveScene;
using Quillbark::Util::TextureScaleUtil::ChangeScale;
using ImagesTest = ToolboxTest;

/// Pixels 0, 10, 20... from the top left.
Bitmap Counting(int width, int height) {
  Bitmap bitmap(width, height);
  for (uint32_t i = 0; i < bitmap.pixels.size(); ++i) bitmap.pixels[i] = i * 10;
  return bitmap;
}

TEST_F(ImagesTest, ResizingSamplesFromTheBottomLeftAndNeverPastTheSource) {
  // Pixels are listed from the top, yet sampling starts at the bottom. Nearest steps by from / to:
  // 4 / 2 = 2 picks columns 0 and 2 of the bottom row, 120 and 140. Bilinear steps by (from - 1) /
  // to: 3 to 2 steps by 1, and 2 to 2 by 0.5, which gives 0 and 5.
  const struct {
    glm::ivec2 from, to;
    bool bilinear;
    std::vector<uint32_t> pixels;
  } cases[] = {
      {{4, 4}, {2, 2}, false, {40, 60, 120, 140}},
      {{3, 3}, {2, 2}, true, {30, 40, 60, 70}},
      {{2, 1}, {2, 2}, true, {0, 5, 0, 5}},
      {{1, 2}, {2, 2}, true, {5, 5, 10, 10}},
  };
  for (const auto& each : cases) {
    Bitmap bitmap = Counting(each.from.x, each.from.y);
    ChangeScale(&bitmap, each.to.x, each.to.y, each.bilinear);
    EXPECT_EQ(bitmap.pixels, each.pixels);
  }
  Bitmap bitmap = Counting(2, 2);
  ChangeScale(&bitmap, 3, -1);
  EXPECT_TRUE(TakeError("height 가 정상적이지 않습니다."));
  EXPECT_EQ(bitmap.width, 2);
}

TEST_F(ImagesTest, ThreadsGiveTheSamePixelsAsOne) {
  Bitmap noise(97, 61);
  std::ranges::generate(noise.pixels, std::mt19937(1));
  for (const bool bilinear : {false, true}) {
    // Height 3 has fewer rows than the 8 threads, 10 does not divide evenly among them, and 157
    // enlarges the picture.
    for (const int height : {3, 10, 157}) {
      Bitmap alone = noise, shared = noise;
      ChangeScale(&alone, 131, height, bilinear, 1);
      ChangeScale(&shared, 131, height, bilinear, 8);
      EXPECT_TRUE(alone.pixels == shared.pixels) << height;
    }
  }
  EXPECT_EQ(CountLogged("Scaleing Process End."), 6);
}

TEST_F(ImagesTest, ASceneIsSavedAsItsCameraSeesItWithoutTheOverlay) {
  // At size 1 the square picture covers x 49 to 51 and y -1 to 1, so 32 pixels make a unit. The
  // sign at (50.5, 0.5) lands on pixel (48, 48), counted from the bottom left.
  auto& camera = root.AddChild("Camera", {50, 0}).Add<Camera>();
  camera.orthographicSize = 1;
  camera.backgroundColor = Color::Hex(0x0000FF);
  const Camera& main = root.AddChild("Main").Add<Camera>();
  Node& sign = AddCanvas(root, "Sign", CanvasKind::world).SetPosition({50.5f, 0.5f});
  Box(sign, "Red", {100, 100}).Add<Image>(Color::Hex(0xFF0000));
  AddRect(canvas, "Cover").Add<Image>(Color::White());

  const auto folder = ProfileFolder() / "shots";
  SaveScene(folder.string() + "/", "shot", &camera, 64);
  const Bitmap shot = Bitmap::LoadPng(folder / "shot.png").value();
  EXPECT_EQ(std::pair(shot.width, shot.height), std::pair(64, 64));
  EXPECT_EQ(RgbAt(shot, 48, 48), 0xFF0000u);
  EXPECT_EQ(RgbAt(shot, 16, 48), 0x0000FFu);
  EXPECT_EQ(std::pair(Camera::Main() == &main, Screen::Height()), std::pair(true, 1920));

  // The 8 by 8 target limits what is drawn: column 20 of the saved picture stays transparent.
  // Saving also clears targetTexture.
  camera.targetTexture = std::make_shared<Bitmap>(shot.Resized(8, 8));
  SaveScene(folder.string(), "small.png", &camera, 32);
  const Bitmap small = Bitmap::LoadPng(folder / "small.png").value();
  EXPECT_EQ(RgbAt(small, 1, 1), 0x0000FFu);
  EXPECT_EQ(small.At(20, 5).a, 0);
  EXPECT_FALSE(camera.targetTexture);

  // A file stands where the folder should be, and the next size is negative; neither save adds a
  // success message.
  SaveScene((folder / "shot.png").string(), "inside_a_file", &camera, 8);
  SaveScene(folder.string(), "nothing", &camera, -8);
  EXPECT_TRUE(TakeError("could not be written"));
  EXPECT_TRUE(TakeError("No picture"));
  EXPECT_EQ(CountLogged("화면 저장을 완료했습니다."), 2);
}

}  // namespace
