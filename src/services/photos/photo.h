#pragma once

#include <memory>

struct Bitmap;

/// A picture of the screen, or null. Whoever is saving or sharing it keeps it alive.
using Photo = std::shared_ptr<const Bitmap>;
