#pragma once

#include <string>

class Camera;

namespace Quillbark::Util::ScreenShotUtil {

enum class EOutputPostProcessing { None, ChangeScale };

/// Writes a square PNG of what the camera sees, making the folder if need be. A camera that has a
/// target texture gives that texture's bottom left as it stands, and loses it. Failures are logged.
void SaveScene(std::string folder, std::string fileName, Camera* camera, int outputSize);

}  // namespace Quillbark::Util::ScreenShotUtil
