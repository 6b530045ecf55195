#pragma once

#include "engine/base/callback.h"

class Node;
namespace platform {
struct ShareContent;
}

/// Photo mode. Build it after every control that it should hide.
void BuildPhotos(Node& scene);

/// Covers every scene with a sheet that asks whether to share: the share service's presenter.
void PresentShareSheet(const platform::ShareContent& content, Callback<bool> onClosed);
