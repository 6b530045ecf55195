/*
 * Copies a set of 3D sound settings onto a source, and compares and hashes such sets so that they
 * can serve as keys. Values are limited only when applied, so two options that differ beyond a
 * limit sound alike yet compare unequal.
 */
#include "framework/audio/play_option_3d.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace Quillbark::Core::Audio {
namespace {

constexpr float kMaxDopplerLevel = 5;
constexpr int kMaxSpread = 360;
constexpr float kSamePlaceSqrDistance = 1e-10f;

}  // namespace

const PlayOption3D PlayOption3D::Empty;

PlayOption3D PlayOption3D::GenerateDefaultOption() {
  return {.DopplerLevel = 1, .MinDistance = 1, .MaxDistance = 500};
}

// Moves the source's whole node and replaces all its spatial settings, so nothing of an earlier
// option remains. A Spread of 400 arrives as 360, and a negative DopplerLevel as 0.
bool PlayOption3D::ApplyOption(AudioSource* source) const {
  if (!source) return false;
  source->GetNode().SetPosition3D(WorldPosition);
  source->spatial = {
      .blend = SpatialBlend,
      .rolloffMode = RolloffMode,
      .minDistance = MinDistance,
      .maxDistance = MaxDistance,
      .dopplerLevel = std::clamp(DopplerLevel, 0.f, kMaxDopplerLevel),
      .spread = static_cast<float>(std::clamp(Spread, 0, kMaxSpread)),
  };
  return true;
}

// Places less than 0.00001 apart count as the same, since the limit is on the squared distance;
// the other fields must match exactly.
bool PlayOption3D::operator==(const PlayOption3D& other) const {
  const Vec3 apart = WorldPosition - other.WorldPosition;
  return glm::dot(apart, apart) < kSamePlaceSqrDistance && SpatialBlend == other.SpatialBlend &&
         DopplerLevel == other.DopplerLevel && Spread == other.Spread &&
         RolloffMode == other.RolloffMode && MinDistance == other.MinDistance &&
         MaxDistance == other.MaxDistance;
}

}  // namespace Quillbark::Core::Audio

size_t std::hash<Quillbark::Core::Audio::PlayOption3D>::operator()(
    const Quillbark::Core::Audio::PlayOption3D& option) const {
  // Without the position, in which equal options may differ a little.
  size_t mixed = static_cast<size_t>(option.RolloffMode);
  for (const float field :
       {option.SpatialBlend, option.DopplerLevel, static_cast<float>(option.Spread),
        option.MinDistance, option.MaxDistance}) {
    mixed = mixed * 31 + std::hash<float>()(field);
  }
  return mixed;
}
