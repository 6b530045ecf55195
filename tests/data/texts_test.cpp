// The text table is whole, and has the words that the other tables call for.

#include "characters/customers/customer_catalogue.h"
#include "characters/employees/employee_catalogue.h"
#include "characters/experts/expert_catalogue.h"
#include "characters/rude/rude_customer_catalogue.h"
#include "characters/special/special_customer_catalogue.h"
#include "core/text/text_loader.h"
#include "data/shipped_data.h"
#include "engine/base/resources.h"
#include "engine/base/strings.h"
#include "kitchen/events/thema_event_catalogue.h"
#include "kitchen/menus/menu_catalogue.h"
#include "kitchen/recipes/recipe_catalogue.h"
#include "progression/achievements/achievement_catalogue.h"
#include "progression/daily_reward/daily_reward_catalogue.h"
#include "progression/quests/daily_quest_catalogue.h"
#include "progression/quests/main_quest_catalogue.h"
#include "shop/boosters/subscription_catalogue.h"
#include "shop/interiors/interior_catalogue.h"
#include "shop/popup_store/popup_store_catalogue.h"
#include "shop/set_packages/set_package_catalogue.h"
#include "world/facilities/facility_catalogue.h"

namespace {

// Returns each placeholder from its opening brace up to, but without, the closing one: "{1} of
// {0}" gives "{0" and "{1". Being a set, it ignores order and repeats, so a translation may move
// its placeholders around. With no closing brace, npos - open exceeds what is left and substr
// takes the rest of the text.
std::set<std::string> Placeholders(const std::string& text) {
  std::set<std::string> found;
  for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
    found.insert(text.substr(open, text.find('}', open) - open));
  }
  return found;
}

/// Expects a text under `stem` + each suffix.
template <class Stem>
void ExpectTexts(const Stem& stem, std::initializer_list<const char*> suffixes = {""}) {
  // The default suffix is the empty string, which looks up the stem itself. A stem may be a string
  // or an enum value, as fmt turns either into the start of the key.
  for (const char* suffix : suffixes) {
    const std::string key = fmt::format("{}{}", stem, suffix);
    // EXPECT rather than ASSERT lets one run list all the missing keys.
    EXPECT_TRUE(TextLoader::Instance().GetTextData(key)) << "no text " << key;
  }
}

// Reads row.key with a dot, so it takes rows held by value. Rows that come as pointers, such as
// the menus, need their own loop.
void ExpectTextsOfRows(const auto& rows, std::initializer_list<const char*> suffixes) {
  for (const auto& row : rows) ExpectTexts(row.key, suffixes);
}

}  // namespace

TEST_F(ShippedData, EveryTextHasSevenCellsWithTheSamePlaceholders) {
  const auto table = Resources::LoadJson("Json/TextData");
  // An empty table would let the loop below pass without checking anything, so it counts as a
  // failure here.
  ASSERT_TRUE(table && table->AsArray() && !table->AsArray()->empty());
  for (const Json& row : *table->AsArray()) {
    SCOPED_TRACE(row["key"].Dump());
    // English is the yardstick for the placeholders of each language, so it must be known to be a
    // string before the inner loop dereferences it.
    ASSERT_TRUE(row["key"].AsString() && row["english"].AsString());
    for (Language language : EnumValues<Language>()) {
      const std::string* cell = row[NameOf(language)].AsString();
      ASSERT_TRUE(cell) << NameOf(language);
      // Trimming first makes a cell of nothing but blanks fail like an empty one.
      EXPECT_FALSE(Trim(*cell).empty()) << NameOf(language);
      EXPECT_EQ(Placeholders(*cell), Placeholders(*row["english"].AsString())) << NameOf(language);
    }
  }
}

TEST_F(ShippedData, CharactersAndFoodHaveTheirTexts) {
  ExpectTextsOfRows(CustomerLoader::Instance().GetCustomerDatas(), {"_name", "_info"});
  ExpectTextsOfRows(RudeCustomerLoader::Instance().GetRudeCustomerDatas(), {"_name", "_info"});
  ExpectTextsOfRows(SpecialCustomerLoader::Instance().GetSpecialCustomerDatas(),
                    {"_name", "_info"});
  ExpectTextsOfRows(EmployeeLoader::Instance().GetEmployeeDatas(), {"_name"});
  ExpectTextsOfRows(IngredientLoader::Instance().GetIngredientDatas(), {"_name"});
  ExpectTextsOfRows(AllRecipes(), {"_name"});
  for (const auto& expert : ExpertLoader::Instance().GetExpertDatas()) {
    ExpectTexts(expert.key, {"_name"});
    // These two texts hang on the expert's type, not its key, so experts of one type share them,
    // while each has a name of its own.
    ExpectTexts(expert.expertType, {"_info", "_active_effect"});
  }
  for (const MenuData* menu : MenuLoader::Instance().GetMenuDatas())
    ExpectTexts(menu->key, {"_name", "_info"});
}

TEST_F(ShippedData, QuestsAndLoginDaysHaveTheirTexts) {
  for (const auto& quest : MainQuestLoader::Instance().GetMainQuestDatas()) {
    // The texts belong to the mission type, so quests with the same type are checked against the
    // same keys. Main quests alone need a "_shortcut" text as well.
    ExpectTexts(quest.missionType, {"", "_sub", "_shortcut"});
  }
  for (const auto& quest : DailyQuestLoader::Instance().GetDailyQuestDatas()) {
    ExpectTexts(quest.missionType, {"", "_sub"});
  }
  for (const auto& achievement : AchievementLoader::Instance().GetAchievementDatas()) {
    ExpectTexts(achievement.missionType, {"", "_sub"});
  }
  for (const DailyRewardData& day : AllLoginDays()) {
    // Details are optional, but a key that is given must lead to an entry. The ASSERT guards the
    // dereference in the loop that follows.
    if (day.detailInfoKey.empty()) continue;
    const auto* detail = DailyRewardLoader::Instance().GetDailyRewardDetailInfo(day.detailInfoKey);
    ASSERT_TRUE(detail) << day.detailInfoKey;
    // Each line of the detail is itself a text key and is looked up without a suffix.
    for (const std::string& line : detail->detailInfoStrs) ExpectTexts(line);
  }
}

TEST_F(ShippedData, WhatIsSoldHasItsTexts) {
  for (const InteriorPlaceData& place : AllPlaces()) {
    ExpectTexts(place.placeType);
    ExpectTexts(place.interiorType);
    // Designs are looked up by facility and interior type, so places that share both go through
    // the same designs again. That repeats checks but does no harm.
    for (const auto* design :
         InteriorLoader::Instance().GetInteriorList(place.facilityType, place.interiorType)) {
      ExpectTexts(design->key, {"_name"});
      // A benefit is described by its type alone, so its text is shared by the designs and set
      // packages that grant it.
      for (const BenefitData& benefit : design->benefitDatas) ExpectTexts(benefit.benefitType);
    }
  }
  for (const auto& set : SetPackageLoader::Instance().GetSetPackageDatas()) {
    ExpectTexts(set.key, {"_name"});
    for (const BenefitData& benefit : set.benefitDatas) ExpectTexts(benefit.benefitType);
  }
  for (const auto& product : ProductLoader::Instance().GetProductDatas())
    ExpectTexts(product.productKey);

  SubscriptionSetting boosters;
  // The setting starts as a local object, and LoadData has to run before its lists are read.
  boosters.LoadData();
  for (const auto& booster : boosters.subscriptionInfos) ExpectTexts(booster.subCategory);
  for (const auto& duration : boosters.subscriptionProductInfos)
    ExpectTexts(duration.subDurationType);

  // An event type needs two texts, one under its bare name and one with "_event" added.
  for (ThemaEventType type : EnumValues<ThemaEventType>()) ExpectTexts(type, {"", "_event"});
  for (PopupStoreType type : EnumValues<PopupStoreType>()) ExpectTexts(type, {"_title", "_sub"});
  // No row or enum value in this test leads to these keys, so they are listed by hand, and a key
  // renamed in the text table has to be renamed here too.
  for (const char* key : {"event", "word_package", "word_go_to", "word_watch_ad",
                          "word_daily_reward", "message_dailiy_reward", "word_cong_new_menu",
                          "word_cong_interior", "per_min_count_customer", "unlocked_condition"}) {
    ExpectTexts(key);
  }
}
