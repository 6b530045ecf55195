#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tables/table.h"

/// The pictures of one character. A setting names each character's figure under "figures" and
/// lists the poses of each animation once for all of them.
class FigureArt {
 public:
  FigureArt(const TableRow& setting, const std::string& key);

  Sprite Thum() const { return Pose(thumPose); }

  /// The setting's list of animations, each with this figure's frames as its `sprites`.
  template <class Anim>
  std::vector<Anim> Animations(std::string_view field) const {
    return setting.Rows<Anim>(
        field, [this](const TableRow& row, Anim& anim) { anim.sprites = Frames(row); });
  }

 private:
  std::vector<Sprite> Frames(const TableRow& animation) const;
  Sprite Pose(const std::string& pose) const;

  TableRow setting;
  std::string figure;
  std::string thumPose;
};
