/*
 * Gathers rows from the catalogues into flat vectors, so that a data test can loop over one list
 * whatever shape each table has. Rows are copied, and rewards and conditions also get a sentence
 * naming the row they came from, for failure messages. Some gatherers build on others: conditions
 * draw on offers and places, rewards on login days, and the set of rewarded values on the rewards.
 * Nothing is cached here, so each call walks the tables again.
 */
#include "data/shipped_data.h"

#include "characters/experts/expert_catalogue.h"
#include "kitchen/events/thema_event_catalogue.h"
#include "kitchen/menus/menu_catalogue.h"
#include "kitchen/recipes/recipe_catalogue.h"
#include "progression/achievements/achievement_catalogue.h"
#include "progression/daily_reward/daily_reward_catalogue.h"
#include "progression/levels/lv_catalogue.h"
#include "progression/quests/daily_quest_catalogue.h"
#include "progression/quests/main_quest_catalogue.h"
#include "shop/interiors/interior_catalogue.h"
#include "shop/popup_store/popup_store_catalogue.h"
#include "shop/set_packages/set_package_catalogue.h"
#include "world/facilities/facility_catalogue.h"

namespace {

// AllRewards, AllConditions, AllPlaces and AllRecipes visit just these types, so a facility that
// is not listed here is left out of them without any failure. The loops over EnumValues need no
// such list.
constexpr FacilityType kFacilities[] = {FacilityType::bakery, FacilityType::garden};

// Must not be given the same vector twice, since insert may not take iterators into the vector
// that it grows.
template <class Row>
void Append(std::vector<Row>& all, const std::vector<Row>& rows) {
  all.insert(all.end(), rows.begin(), rows.end());
}

// Serves getters that hand out pointers to their rows. Each pointer is dereferenced, so none may
// be null, and the result holds copies just as with the other overload.
template <class Row>
void Append(std::vector<Row>& all, const std::vector<const Row*>& rows) {
  for (const Row* row : rows) all.push_back(*row);
}

}  // namespace

std::vector<ShippedData::Reward> ShippedData::AllRewards() {
  std::vector<Reward> all;
  // The name is generic because some givers have a text key and others only an enum value; fmt
  // prints both. A row with several rewards yields one entry per reward, all under the same name.
  const auto add = [&](Giver giver, const auto& name, const std::vector<RewardData>& rewards) {
    for (const RewardData& reward : rewards) {
      all.push_back({reward, giver,
                     fmt::format("{} gives {} {}", name, reward.rewardType, reward.rewardValue)});
    }
  };
  for (const auto& quest : MainQuestLoader::Instance().GetMainQuestDatas()) {
    add(Giver::main_quest, quest.key, quest.rewardDatas);
  }
  for (const auto& level : LvLoader::Instance().GetLvInfos()) {
    // A level has only its number, so the word is put in front: level 3 reads "level 3 gives ..."
    // in a failure message.
    add(Giver::level, fmt::format("level {}", level.lv), level.rewardDatas);
  }
  for (FacilityType facility : kFacilities) {
    if (const auto* info = FacilityLoader::Instance().GetFacilityInfo(facility)) {
      add(Giver::facility, facility, info->rewardDatas);
    }
  }
  for (const auto& set : SetPackageLoader::Instance().GetSetPackageDatas()) {
    add(Giver::set, set.key, set.rewardDatas);
  }
  for (const auto* menu : MenuLoader::Instance().GetMenuDatas()) {
    add(Giver::menu, menu->key, menu->rewardDatas);
  }
  for (const auto& expert : ExpertLoader::Instance().GetExpertDatas()) {
    add(Giver::expert, expert.key, expert.rewardDatas);
  }
  for (const auto& day : AllLoginDays()) {
    // A login day holds its reward as two plain fields, so they are wrapped into a list of one to
    // fit add.
    add(Giver::login, fmt::format("login day {}", day.day), {{day.rewardType, day.rewardValue}});
  }
  for (const auto& quest : DailyQuestLoader::Instance().GetDailyQuestDatas()) {
    add(Giver::daily_quest, quest.key, {quest.rewardData});
  }
  return all;
}

std::vector<ShippedData::Condition> ShippedData::AllConditions() {
  std::vector<Condition> all;
  const auto add = [&](const auto& name, const UnlockConditionData& condition) {
    // An empty value marks a row without a condition. Dropping it here means that callers see only
    // conditions with something to check.
    if (condition.conditionValue.empty()) return;
    all.push_back({condition, fmt::format("{} needs {} {}", name, condition.conditionType,
                                          condition.conditionValue)});
  };
  for (FacilityType facility : kFacilities) {
    if (const auto* info = FacilityLoader::Instance().GetFacilityInfo(facility))
      add(facility, info->unlockData);
  }
  for (const auto& offer : AllOffers()) add(offer.interiorKey, offer.unlockConditionData);
  for (const auto& place : AllPlaces()) {
    // Places without chair unlock data are skipped. A chair with three conditions gives three
    // entries, each named after the place and told apart by type and value.
    if (const auto* chair = InteriorLoader::Instance().GetChairUnlockInfo(place.placeType)) {
      for (const auto& condition : chair->unlockConditionDatas) add(place.key, condition);
    }
  }
  for (const auto& expert : ExpertLoader::Instance().GetExpertDatas())
    add(expert.key, expert.unlockConditionData);
  for (ThemaEventType type : EnumValues<ThemaEventType>()) {
    if (const auto* event = ThemaEventLoader::Instance().GetThemaEventData(type))
      add(type, event->unlockData);
  }
  for (const auto& product : ProductLoader::Instance().GetProductDatas())
    add(product.productKey, product.unlockConditionData);
  for (const auto& quest : DailyQuestLoader::Instance().GetDailyQuestDatas())
    add(quest.key, quest.unlockConditionData);
  for (const auto& achievement : AchievementLoader::Instance().GetAchievementDatas())
    add(achievement.key, achievement.unlockConditionData);
  return all;
}

std::vector<InteriorPlaceData> ShippedData::AllPlaces() {
  std::vector<InteriorPlaceData> all;
  for (FacilityType facility : kFacilities) {
    Append(all,
           FacilityLoader::Instance().GetInteriorPlaceGroupDatas(facility)->interiorPlaceDatas);
  }
  return all;
}

std::vector<InteriorProductData> ShippedData::AllOffers() {
  std::vector<InteriorProductData> all;
  for (InteriorPlaceType place : EnumValues<InteriorPlaceType>()) {
    Append(all, InteriorLoader::Instance().GetInteriorProductDatas(place));
  }
  return all;
}

std::vector<RecipeData> ShippedData::AllRecipes() {
  std::vector<RecipeData> all;
  for (FacilityType facility : kFacilities)
    Append(all, RecipeLoader::Instance().GetRecipeDatas(facility));
  return all;
}

std::vector<ThemaEventSlotData> ShippedData::AllEventSlots() {
  std::vector<ThemaEventSlotData> all;
  for (ThemaEventType type : EnumValues<ThemaEventType>()) {
    Append(all, ThemaEventLoader::Instance().GetThemaEventSlotDatas(type));
  }
  return all;
}

std::vector<PopupStoreProductData> ShippedData::AllStoreProducts() {
  std::vector<PopupStoreProductData> all;
  for (PopupStoreType type : EnumValues<PopupStoreType>()) {
    Append(all, PopupStoreLoader::Instance().GetPopupStoreProductDatas(type));
  }
  return all;
}

std::vector<DailyRewardData> ShippedData::AllLoginDays() {
  DailyRewardSetting setting;
  setting.LoadData();
  // The setting is a local object filled by LoadData, so joining the lists changes nothing outside
  // this function. The default days come first, then the reset days, and a day number found in
  // both lists appears twice.
  Append(setting.defaultDailyRewardDatas, setting.resetDailyRewardDatas);
  return setting.defaultDailyRewardDatas;
}

// Values that several givers share appear once, so the result answers whether something is given
// at all, not how often or by whom.
std::set<std::string> ShippedData::Rewarded(RewardType type) {
  std::set<std::string> values;
  for (const Reward& reward : AllRewards()) {
    if (reward.rewardType == type) values.insert(reward.rewardValue);
  }
  return values;
}
