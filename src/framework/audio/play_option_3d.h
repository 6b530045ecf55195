#pragma once

#include <functional>

#include "engine/audio/audio_source.h"
#include "engine/base/math.h"

namespace Quillbark::Core::Audio {

/// Where in the world a sound effect plays, and how that place is heard.
struct PlayOption3D {
  /// All zero. A play that is given it uses the default option instead.
  static const PlayOption3D Empty;
  static PlayOption3D GenerateDefaultOption();

  /// False without a source.
  bool ApplyOption(AudioSource* source) const;
  bool operator==(const PlayOption3D& other) const;

  Vec3 WorldPosition{0, 0, 0};
  float SpatialBlend = 0;
  float DopplerLevel = 0;
  /// Degrees.
  int Spread = 0;
  AudioRolloffMode RolloffMode = AudioRolloffMode::logarithmic;
  float MinDistance = 0;
  float MaxDistance = 0;
};

}  // namespace Quillbark::Core::Audio

template <>
struct std::hash<Quillbark::Core::Audio::PlayOption3D> {
  size_t operator()(const Quillbark::Core::Audio::PlayOption3D& option) const;
};
