// Every picture and sound that the tables name exists.

#include <filesystem>

#include "characters/customers/customer_catalogue.h"
#include "characters/employees/employee_catalogue.h"
#include "characters/experts/expert_catalogue.h"
#include "characters/rude/rude_customer_catalogue.h"
#include "characters/special/special_customer_catalogue.h"
#include "data/shipped_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/resources.h"
#include "kitchen/ingredients/ingredient_catalogue.h"
#include "kitchen/menus/menu_catalogue.h"
#include "kitchen/puzzle/item_catalogue.h"
#include "kitchen/recipes/recipe_catalogue.h"
#include "progression/quests/main_quest_catalogue.h"
#include "progression/quests/quest_catalogue.h"
#include "progression/rewards/reward_catalogue.h"
#include "progression/unlocks/unlock_condition_catalogue.h"
#include "shop/interiors/interior_catalogue.h"
#include "world/wealth/currency_catalogue.h"

namespace {

/// In a setting, a text that starts with a letter and holds a '/' is a resource path.
void CollectPaths(const Json& json, std::set<std::string>& paths) {
  if (const std::string* text = json.AsString()) {
    // Finding the '/' first also proves that the text is not empty, so front() is valid. The cast
    // is needed because isalpha is undefined for negative values. "icons/gold" is kept, while a
    // date such as "12/20/2023" starts with a digit and is dropped.
    if (text->find('/') != std::string::npos &&
        std::isalpha(static_cast<unsigned char>(text->front())))
      paths.insert(*text);
  } else if (const Json::Array* items = json.AsArray()) {
    for (const Json& item : *items) CollectPaths(item, paths);
  } else if (const Json::Object* members = json.AsObject()) {
    for (const auto& [name, member] : *members) {
      // Everything below a member called "figures" is skipped, at whatever depth it stands. Member
      // names themselves are not collected, only values.
      if (name != "figures") CollectPaths(member, paths);
    }
  }
}

// The member pointer lets one check serve every character table, although each table has its own
// row type, list name and animation enum.
template <class Row, class Anim>
void ExpectDrawn(const std::vector<Row>& characters, std::vector<Anim> Row::*animations) {
  using AnimType = decltype(Anim::animType);
  for (const Row& character : characters) {
    EXPECT_TRUE(character.thum.Exists()) << character.key;
    for (AnimType type : EnumValues<AnimType>()) {
      // This enumerator needs no row of its own.
      if (type == AnimType::count) continue;
      const Anim* anim = FindRow(character.*animations, &Anim::animType, type);
      // An assertion leaves only this function, so the rest of this table goes unchecked while the
      // calling test still moves on to the next table. It has to come before the loop, which
      // dereferences the row.
      ASSERT_TRUE(anim && !anim->sprites.empty()) << character.key << " lacks " << NameOf(type);
      for (const Sprite& frame : anim->sprites) EXPECT_TRUE(frame.Exists()) << frame.Path();
    }
  }
}

}  // namespace

TEST_F(ShippedData, EveryPictureAndSoundOfASettingExists) {
  std::set<std::string> paths;
  for (const auto& file : std::filesystem::directory_iterator(Resources::Root() / "data/Setting")) {
    // The name is passed without its extension. A file that does not load adds no paths.
    const auto setting = Resources::LoadJson("Setting/" + file.path().stem().string());
    if (setting) CollectPaths(*setting, paths);
  }
  // Without two paths that must be there, a collection that came out empty would let the loop
  // below pass without checking a thing.
  ASSERT_THAT(paths, testing::IsSupersetOf({"icons/gold", "sound/click"}));
  for (const std::string& path : paths) {
    if (path.starts_with("sound/")) {
      const AudioClip* clip = AudioClip::Find(path);
      EXPECT_TRUE(clip && clip->Length() > 0) << path;
    } else {
      EXPECT_TRUE(Sprite(path).Exists()) << path;
    }
  }
}

TEST_F(ShippedData, EveryCharacterHasEveryAnimation) {
  ExpectDrawn(CustomerLoader::Instance().GetCustomerDatas(), &CustomerData::customerAnimInfos);
  ExpectDrawn(EmployeeLoader::Instance().GetEmployeeDatas(), &EmployeeData::employeeAnims);
  ExpectDrawn(ExpertLoader::Instance().GetExpertDatas(), &ExpertData::expertAnims);
  ExpectDrawn(RudeCustomerLoader::Instance().GetRudeCustomerDatas(), &RudeCustomerData::animInfos);
  ExpectDrawn(SpecialCustomerLoader::Instance().GetSpecialCustomerDatas(),
              &SpecialCustomerData::animInfos);
}

TEST_F(ShippedData, NoTwoRowsShareAPictureButARecipeAndItsMenu) {
  std::map<std::string, std::string> owners;
  const auto claim = [&](const Sprite& picture, const std::string& key) {
    // emplace keeps an existing entry, so this compares with the first owner of the picture. A
    // second claim passes only under the same key.
    EXPECT_EQ(owners.emplace(picture.Path(), key).first->second, key) << picture.Path();
  };
  const auto claimAll = [&](const auto& rows) {
    for (const auto& row : rows) claim(row.thum, row.key);
  };
  claimAll(CustomerLoader::Instance().GetCustomerDatas());
  claimAll(EmployeeLoader::Instance().GetEmployeeDatas());
  claimAll(ExpertLoader::Instance().GetExpertDatas());
  claimAll(RudeCustomerLoader::Instance().GetRudeCustomerDatas());
  claimAll(SpecialCustomerLoader::Instance().GetSpecialCustomerDatas());
  claimAll(IngredientLoader::Instance().GetIngredientDatas());
  for (const MenuData* menu : MenuLoader::Instance().GetMenuDatas()) claim(menu->thum, menu->key);
  // The recipe claims its picture under the key of its menu, which is what allows the two to share
  // one.
  for (const RecipeData& recipe : AllRecipes()) claim(recipe.thum, recipe.menuKey);
  // A design may be offered at several places. Its repeated claims pass because they carry the
  // same key, and so may its two pictures be one.
  for (const InteriorProductData& offer : AllOffers()) {
    const InteriorData* design =
        InteriorLoader::Instance().GetInteriorData(offer.facilityType, offer.interiorKey);
    ASSERT_TRUE(design) << offer.interiorKey;
    claim(design->thum, design->key);
    claim(design->sprite, design->key);
  }
}

TEST_F(ShippedData, EveryKindThatIsShownHasAnIcon) {
  for (Currency currency : EnumValues<Currency>()) {
    EXPECT_TRUE(CurrencyLoader::Instance().GetCurrencyInfo(currency)) << NameOf(currency);
  }
  using enum RewardType;
  // Reward types outside this list, such as recipe or interior, are not required to have an entry
  // here.
  for (RewardType type :
       {gold, crystal, follow, all_ingredient, all_match_game_reset, gold_max_menu}) {
    EXPECT_TRUE(RewardLoader::Instance().GetRewardInfo(type)) << NameOf(type);
  }
  for (UnlockConditionType type : {UnlockConditionType::follow, UnlockConditionType::lv}) {
    EXPECT_TRUE(UnlockConditionLoader::Instance().GetUnlockConditionInfo(type)) << NameOf(type);
  }
  // Only mission types that some main quest uses need an entry.
  for (const auto& quest : MainQuestLoader::Instance().GetMainQuestDatas()) {
    EXPECT_TRUE(QuestLoader::Instance().GetQuestMissionTypeInfo(quest.missionType)) << quest.key;
  }
  EXPECT_TRUE(ItemLoader::Instance().GetRandomItemData(ItemCategory::baking_ingredient));
}
