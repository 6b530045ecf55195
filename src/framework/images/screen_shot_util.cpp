/*
 * Turns a camera's picture into a square PNG file. SaveScene checks its arguments, takes the
 * camera's target texture or renders one, crops it to the asked size, passes small pictures
 * through TextureScaleUtil, then encodes and writes. Bad arguments end it before the camera is
 * touched, while a failed encoding ends it after the target texture has been taken off.
 */
#include "framework/images/screen_shot_util.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/graphics/camera.h"
#include "framework/images/texture_scale_util.h"
#include "platform/files.h"

namespace Quillbark::Util::ScreenShotUtil {
namespace {

/// Smaller pictures pass through the resizer, which softens their edges.
constexpr int kSmallestUnfilteredSize = 1024;

/// Transparent where the source is too small.
Bitmap BottomLeftSquare(const Bitmap& source, int side) {
  Bitmap square(side, side);
  // Rows are stored from the top, so counting back from the end starts at the bottom: row 1 is the
  // last one stored. The smaller side limits rows and columns, and the rest of the square stays as
  // created.
  for (std::ptrdiff_t row = 1; row <= std::min(side, source.height); ++row) {
    std::copy_n(source.pixels.end() - row * source.width, std::min(side, source.width),
                square.pixels.end() - row * side);
  }
  return square;
}

}  // namespace

void SaveScene(std::string folder, std::string fileName, Camera* camera, int outputSize) {
  if (folder.empty())
    return Log::Error("[ScreenShotUtil.SaveScene] 폴더 경로가 정상적이지 않습니다.");
  if (fileName.empty())
    return Log::Error("[ScreenShotUtil.SaveScene] 파일 이름이 지정되지 않았습니다.");
  if (!camera) return Log::Error("[ScreenShotUtil.SaveScene] 카메라가 지정되지 않았습니다.");
  if (folder.ends_with('/')) folder.pop_back();
  if (fileName.find(".png") == fileName.npos) fileName += ".png";
  const std::string path = folder + '/' + fileName;

  if (!camera->targetTexture) {
    camera->targetTexture = std::make_shared<Bitmap>(outputSize, outputSize);
    camera->Render();
  }
  // The camera lets go of the texture here, but the shared pointer keeps it alive for the copy
  // below.
  const std::shared_ptr<Bitmap> rendered = std::exchange(camera->targetTexture, nullptr);
  Bitmap picture = rendered->Empty() ? Bitmap() : BottomLeftSquare(*rendered, outputSize);
  if (!picture.Empty() && outputSize < kSmallestUnfilteredSize) {
    TextureScaleUtil::ChangeScale(&picture, outputSize, outputSize);
  }

  const std::string png = picture.EncodePng();
  if (png.empty()) return Log::Error("[ScreenShotUtil.SaveScene] No picture for {}", path);
  if (platform::WriteFile(path, png)) {
    Log::Info("<color=#00ff55>화면 저장을 완료했습니다.</color>\n{}", path);
  }
}

}  // namespace Quillbark::Util::ScreenShotUtil
