#pragma once

#include <thread>

#include "engine/graphics/bitmap.h"

namespace Quillbark::Util::TextureScaleUtil {

/// Resizes in place, by the nearest pixel or bilinearly. The rows are shared out among up to
/// `processorCount` threads, all done on return; their number has no bearing on the pixels. Call it
/// from the main thread. No texture, or a side below 1, is a logged error.
void ChangeScale(Bitmap* texture, int width, int height, bool useBilinear = true,
                 int processorCount = static_cast<int>(std::thread::hardware_concurrency()));

}  // namespace Quillbark::Util::TextureScaleUtil
