/*
 * Builds sprite paths from a character's figure and the pose names in the setting, so characters
 * that share the poses differ only in the figure.
 */
#include "characters/figure_art.h"

FigureArt::FigureArt(const TableRow& setting, const std::string& key)
    : setting(setting),
      figure(setting.Child("figures").Get<std::string>(key)),
      thumPose(setting.Get<std::string>("thumPose")) {}

std::vector<Sprite> FigureArt::Frames(const TableRow& animation) const {
  std::vector<Sprite> frames;
  for (const std::string& pose : animation.Get<std::vector<std::string>>("poses")) {
    frames.push_back(Pose(pose));
  }
  return frames;
}

Sprite FigureArt::Pose(const std::string& pose) const {
  // Figure "a" and pose "b" give "a/b". Without a figure it is a default sprite, so an animation
  // keeps its number of frames.
  return figure.empty() ? Sprite() : Sprite(figure + "/" + pose);
}
