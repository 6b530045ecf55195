#pragma once

#include <string>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"
#include "world/facilities/facility_type.h"

/// A stretch of dates, each as "MM/dd/yyyy HH:mm:ss".
struct SeasonInfo {
  std::string startDate;
  std::string endDate;
  bool annually = false;

  bool CheckSeason() const;
};

/// The picture that one season puts in place of the usual one.
struct SeasonSpriteInfo : SeasonInfo {
  Sprite sprite;
};

/// Shows its node only in its seasons. It looks again whenever its area is redrawn.
class SeasonObject : public Component {
 public:
  void UpdateObj();

  /// Keeps it hidden until the player owns `facilityType`.
  bool checkFacilityOwn = false;
  FacilityType facilityType{};
  bool defaultActive = false;
  std::vector<SeasonInfo> seasonInfos;

 private:
  void Start() override { UpdateObj(); }
};

/// Gives the sprite on its node the picture of the first season that is running when it starts.
class SeasonSprite : public Component {
 public:
  Sprite defaultSprite;
  std::vector<SeasonSpriteInfo> seasonInfos;

 private:
  void Start() override;
};
