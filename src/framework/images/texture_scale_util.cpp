/*
 * Resamples a bitmap into a new one of the asked size and then moves that over the old.
 * ChangeScale checks the input, sets up one Resizer and has it fill all rows itself or through
 * ScaleInSlices. The threads read one source and write to separate rows, so they need no lock; the
 * source must stay unchanged until all have joined.
 */
#include "framework/images/texture_scale_util.h"

#include <algorithm>
#include <vector>

#include "engine/base/log.h"

namespace Quillbark::Util::TextureScaleUtil {
namespace {

/// Target rows from `Start` up to but not including `End`.
struct ThreadData {
  int Start;
  int End;
};

/// One resize. Threads may share it, as long as they fill different rows. Rows count from the
/// bottom here, and from the top in a Bitmap.
class Resizer {
 public:
  Resizer(const Bitmap& source, Bitmap& target, bool bilinear)
      : source_(source), target_(target), bilinear_(bilinear) {
    // Bilinear reading also needs the next pixel, so its reach is one less. From 4 pixels to 8,
    // the last column x = 7 reads at 7 * 3 / 8 = 2.625, between pixels 2 and 3; by the nearest
    // pixel it reads at 7 * 4 / 8 = 3.5, which is cut to pixel 3.
    const Vec2 reach = Vec2(source.width, source.height) - (bilinear ? 1.f : 0.f);
    ratio_ = reach / Vec2(target.width, target.height);
  }

  void Scale(ThreadData rows) const {
    for (int y = rows.Start; y < rows.End; ++y) {
      for (int x = 0; x < target_.width; ++x) {
        const Vec2 at = ratio_ * Vec2(x, y);
        target_.pixels[Index(target_, {x, y})] = bilinear_ ? Blend(at) : Read(glm::ivec2(at));
      }
    }
  }

 private:
  static size_t Index(const Bitmap& bitmap, glm::ivec2 at) {
    return static_cast<size_t>(bitmap.height - 1 - at.y) * bitmap.width + at.x;
  }

  uint32_t Read(glm::ivec2 at) const {
    const glm::ivec2 last(source_.width - 1, source_.height - 1);
    return source_.pixels[Index(source_, glm::min(at, last))];
  }

  /// Mixes the channels premultiplied, as they are stored, so clear pixels leave no dark fringe.
  uint32_t Blend(Vec2 at) const {
    const glm::ivec2 cell(at);
    const Vec2 share = at - Vec2(cell);
    const uint32_t corners[] = {Read(cell), Read({cell.x + 1, cell.y}), Read({cell.x, cell.y + 1}),
                                Read(cell + 1)};
    uint32_t pixel = 0;
    for (const int shift : {0, 8, 16, 24}) {
      const auto channel = [&](int i) { return static_cast<float>(corners[i] >> shift & 0xFF); };
      const float lower = Lerp(channel(0), channel(1), share.x);
      const float upper = Lerp(channel(2), channel(3), share.x);
      pixel |= static_cast<uint32_t>(std::lround(Lerp(lower, upper, share.y))) << shift;
    }
    return pixel;
  }

  const Bitmap& source_;
  Bitmap& target_;
  bool bilinear_;
  /// Source pixels to a target pixel.
  Vec2 ratio_;
};

void ScaleInSlices(const Resizer& resizer, int height, int slices) {
  // The division drops the remainder, and the calling thread takes it up: 10 rows in 4 slices give
  // the workers rows 0-1, 2-3 and 4-5 and leave 6-9 here.
  const int rows = height / slices;
  std::vector<std::jthread> workers;
  for (int i = 0; i < slices - 1; ++i) {
    workers.emplace_back([&resizer, i, rows] { resizer.Scale({i * rows, (i + 1) * rows}); });
  }
  resizer.Scale({(slices - 1) * rows, height});
  Log::Info("Scaleing Process Begin.");
  for (std::jthread& worker : workers) worker.join();
  Log::Info("Scaleing Process End.");
}

}  // namespace

void ChangeScale(Bitmap* texture, int width, int height, bool useBilinear, int processorCount) {
  if (!texture || texture->Empty()) {
    return Log::Error("[TextureScaleUtil.ChangeScale] 텍스쳐가 정상적이지 않습니다.");
  }
  if (width <= 0 || height <= 0) {
    return Log::Error("[TextureScaleUtil.ChangeScale] {} 가 정상적이지 않습니다.",
                      width <= 0 ? "width" : "height");
  }
  Bitmap scaled(width, height);
  const Resizer resizer(*texture, scaled, useBilinear);
  // With more slices than rows, a worker's share would be 0 rows. A count of 0, which
  // hardware_concurrency gives when it can't tell, ends up in the plain branch.
  if (const int slices = std::min(processorCount, height); slices > 1) {
    ScaleInSlices(resizer, height, slices);
  } else {
    resizer.Scale({0, height});
  }
  *texture = std::move(scaled);
}

}  // namespace Quillbark::Util::TextureScaleUtil
