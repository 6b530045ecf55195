#pragma once

#include <string>
#include <vector>

#include "core/tables/lookup.h"
#include "engine/base/record.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/singleton.h"

NAMED_ENUM(SpecialCustomerAnimType, idle, walk, active, count);

/// Which act a special visitor is built with.
NAMED_ENUM(SpecialBehaviourType, invest, touch_gold);

/// The frames of one of a special visitor's animations.
struct SpecialCustomerAnim {
  SpecialCustomerAnimType animType{};
  std::vector<Sprite> sprites;
  bool isLoop = false;
  float animSec = 0.5f;  ///< For each frame.
  RECORD_FIELDS(animType, isLoop, animSec);
};

/// One kind of special visitor. Its texts are `key` + "_name" and `key` + "_info".
struct SpecialCustomerData {
  std::string key;
  Sprite thum;
  SpecialBehaviourType behaviour{};
  float showUpChance = 0;
  int randomMinSec = 0;  ///< The wait between visits.
  int randomMaxSec = 0;  ///< Excluded.
  std::vector<SpecialCustomerAnim> animInfos;
  RECORD_FIELDS(key, showUpChance, randomMinSec, randomMaxSec);

  const SpecialCustomerAnim* GetAnim(SpecialCustomerAnimType type) const;
};

/// What `SpecialCustomerLoader` reads from "Json/SpecialCustomerData" and
/// "Setting/SpecialCustomerSetting".
struct SpecialCustomerSetting {
  std::vector<SpecialCustomerData> specialCustomerDatas;
  RowIndex<SpecialCustomerData> specialCusDic;

  void LoadData();
  void InitSetting() { specialCusDic.Add(specialCustomerDatas); }
};

/// The catalogue of special visitors, who bring a chance of extra gold.
class SpecialCustomerLoader : public Singleton<SpecialCustomerLoader> {
 public:
  SpecialCustomerLoader();

  const SpecialCustomerData* GetSpecialCustomerData(const std::string& key) const;
  const std::vector<SpecialCustomerData>& GetSpecialCustomerDatas() const {
    return specialCustomerSetting.specialCustomerDatas;
  }

 private:
  SpecialCustomerSetting specialCustomerSetting;
};
