#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/record.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/singleton.h"
#include "progression/rewards/reward_data.h"
#include "shop/prices/currency.h"
#include "shop/set_packages/set_package_key.h"
#include "world/benefits/benefit_data.h"

/// Only `interior` elements can be owned: a set with any other never completes.
NAMED_ENUM(SetElementCategory, interior, employee, expert, rude, customer, special);

/// One piece of a set, with the price of buying it alone.
struct SetElementData {
  Sprite thum;
  SetPackageKey key{};
  SetElementCategory category{};
  std::string info;  ///< An `InteriorOfType`.
  Currency currency{};
  std::string price;
  RECORD_FIELDS(key, info, currency, price);

  /// The name of its kind of furniture.
  std::string GetElementName() const;
};

/// A themed set of furniture, whose benefits and rewards come when it is complete. Its name is the
/// text of its key's name + "_name".
struct SetPackageData {
  SetPackageKey key{};
  Sprite thum;  ///< In its announcement.
  Sprite icon;  ///< On the price of what it alone gives.
  std::vector<BenefitData> benefitDatas;
  std::vector<RewardData> rewardDatas;
  Sprite shopBgThum;
  Color themeOutlineMeterial;  ///< Of the outline of letters.
  Color themeMeterial;         ///< Of letters.
  Color infoBgColor;
  std::vector<SetElementData> setElementDatas;
  Sprite shopPBSprite;     ///< Behind its promotion.
  std::string productKey;  ///< The shop product that sells all of it.
  RECORD_FIELDS(key, productKey);
};

/// What `SetPackageLoader` reads from its tables.
struct SetPackageSetting {
  std::vector<SetPackageData> setPackageDatas;

  void LoadData();
};

/// The catalogue of furniture sets.
class SetPackageLoader : public Singleton<SetPackageLoader> {
 public:
  SetPackageLoader();

  const SetPackageData* GetSetPackageData(SetPackageKey key) const;
  const std::vector<SetPackageData>& GetSetPackageDatas() const {
    return setPackageSetting.setPackageDatas;
  }

 private:
  SetPackageSetting setPackageSetting;
};
