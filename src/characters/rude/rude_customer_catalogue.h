#pragma once

#include <string>
#include <vector>

#include "core/tables/lookup.h"
#include "engine/base/record.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/singleton.h"

NAMED_ENUM(RudeCustomerAnimType, idle, walk, active, touched, count);

/// Which mischief a rude visitor is built with.
NAMED_ENUM(RudeBehaviourType, bad_smell, gluttony, thief);

/// The frames of one of a rude visitor's animations.
struct RudeCustomerAnim {
  RudeCustomerAnimType animType{};
  std::vector<Sprite> sprites;
  RECORD_FIELDS(animType);
};

/// How an animation plays, for every kind alike.
struct RudeCustomerAnimInfo {
  RudeCustomerAnimType animType{};
  float loopSec = 0;
  bool isLoop = false;
  RECORD_FIELDS(animType, loopSec, isLoop);
};

/// One kind of rude visitor. Its texts are `key` + "_name" and `key` + "_info".
struct RudeCustomerData {
  std::string key;
  Sprite thum;
  RudeBehaviourType behaviour{};
  int touchCount = 0;  ///< Taps that drive it away.
  std::vector<RudeCustomerAnim> animInfos;
  RECORD_FIELDS(key, touchCount);

  const RudeCustomerAnim* GetAnim(RudeCustomerAnimType type) const;
};

/// What `RudeCustomerLoader` reads from "Json/RudeCustomerData" and "Setting/RudeCustomerSetting".
struct RudeCustomerSetting {
  std::vector<RudeCustomerData> rudeCustomerDatas;
  std::vector<RudeCustomerAnimInfo> animInfos;
  RowIndex<RudeCustomerData> rudeCusDic;

  void LoadData();
  void InitSetting() { rudeCusDic.Add(rudeCustomerDatas); }
};

/// The catalogue of rude visitors, who harm the business until they are tapped away.
class RudeCustomerLoader : public Singleton<RudeCustomerLoader> {
 public:
  RudeCustomerLoader();

  const RudeCustomerData* GetRudeCustomerData(const std::string& key) const;
  const std::vector<RudeCustomerData>& GetRudeCustomerDatas() const {
    return rudeCustomerSetting.rudeCustomerDatas;
  }
  const RudeCustomerAnimInfo* GetRudeCustomerAnimInfo(RudeCustomerAnimType type) const;

 private:
  RudeCustomerSetting rudeCustomerSetting;
};
