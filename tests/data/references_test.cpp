// Every key that a row names exists, and everything that can be owned can be obtained.

#include "characters/customers/customer_catalogue.h"
#include "characters/employees/employee_catalogue.h"
#include "characters/experts/expert_catalogue.h"
#include "characters/rude/rude_customer_catalogue.h"
#include "characters/special/special_customer_catalogue.h"
#include "core/player/user_setting.h"
#include "core/tables/packed_value.h"
#include "data/shipped_data.h"
#include "engine/base/strings.h"
#include "kitchen/events/thema_event_catalogue.h"
#include "kitchen/menus/menu_catalogue.h"
#include "kitchen/puzzle/match_game_catalogue.h"
#include "kitchen/recipes/recipe_catalogue.h"
#include "progression/levels/lv_catalogue.h"
#include "progression/quests/main_quest_catalogue.h"
#include "progression/tutorial/tutorial_type.h"
#include "shop/boosters/subscription_catalogue.h"
#include "shop/interiors/interior_catalogue.h"
#include "shop/popup_store/popup_store_catalogue.h"
#include "shop/set_packages/set_package_catalogue.h"

namespace {

// Text that is not a number counts as 0 and fails, as do "0" and negative amounts.
bool IsAmount(const std::string& value) { return ParseInt(value).value_or(0) > 0; }

// The facility is known twice, from the key's own text and from the offer found under it, and the
// two must agree. The offer is looked up only after the text has parsed, so a found offer
// guarantees that piece can be dereferenced.
bool IsOffer(const std::string& value) {
  const auto piece = InteriorAtPlace::Parse(value);
  const auto* offer = piece ? InteriorLoader::Instance().GetInteriorProductData(value) : nullptr;
  return offer && offer->facilityType == piece->facilityType;
}

// The whole text is the catalogue key, and it also spells out a type. Both the lookup and the
// match of the types must succeed.
bool IsInteriorOfType(const std::string& value) {
  const auto piece = InteriorOfType::Parse(value);
  const InteriorData* interior = InteriorLoader::Instance().GetInteriorData(value);
  return piece && interior && interior->interiorType == piece->interiorType;
}

// The text must split into a key and a count before the key is looked up. The && keeps an
// unreadable text from being dereferenced.
bool IsIngredientBatch(const std::string& value) {
  const auto batch = KeyCount::Parse(value);
  return batch && IngredientLoader::Instance().GetIngredientData(batch->key);
}

// Here the key in front of the count names a category, not a single ingredient.
bool IsCategoryBatch(const std::string& value) {
  const auto batch = KeyCount::Parse(value);
  return batch && ParseEnum<IngredientCategory>(batch->key);
}

// The reward type decides how the value is read: as an amount, a catalogue key, a key with a
// count, or the name of an enumerator. Lookups return pointers, which turn into false when nothing
// is found.
bool IsSound(const RewardData& reward) {
  using enum RewardType;
  const std::string& value = reward.rewardValue;
  switch (reward.rewardType) {
    case gold:
    case crystal:
    case follow:
    case gold_max_menu: return IsAmount(value);
    case interior: return IsOffer(value);
    case recipe: return RecipeLoader::Instance().GetRecipeData(value);
    case customer: return CustomerLoader::Instance().GetCustomerData(value);
    case rude: return RudeCustomerLoader::Instance().GetRudeCustomerData(value);
    case special: return SpecialCustomerLoader::Instance().GetSpecialCustomerData(value);
    case expert: return ExpertLoader::Instance().GetExpertData(value);
    case menu: return MenuLoader::Instance().GetMenuData(value);
    case ingredient: return IsIngredientBatch(value);
    case all_ingredient: return IsCategoryBatch(value);
    // This reward needs no value, so there is nothing to check.
    case all_match_game_reset: return true;
    case match_game: return ParseEnum<MatchGameType>(value).has_value();
    case tutorial: return ParseEnum<TutorialType>(value).has_value();
    case active_function: return ParseEnum<FunctionType>(value).has_value();
    case shop_pb_package: return ParseEnum<SetPackageKey>(value).has_value();
    case event_pb_package: return ParseEnum<ThemaEventType>(value).has_value();
  }
  // A type without a case above ends here and fails, so a new RewardType needs its own rule before
  // a table can use it.
  return false;
}

bool IsSound(const UnlockConditionData& condition) {
  using enum UnlockConditionType;
  const std::string& value = condition.conditionValue;
  switch (condition.conditionType) {
    // Unreadable text becomes level 0. This relies on level 0 having no row, which holds because
    // the levels must start at 1.
    case lv: return LvLoader::Instance().GetLvInfo(ParseInt(value).value_or(0));
    case facility: return ParseEnum<FacilityType>(value).has_value();
    case tutorial: return false;  // Nothing may wait for one: it can be cut short.
    default:
      // The other conditions are checked like the reward of the same name: a follow condition of
      // "30" is tested as a follow reward of "30" and passes as an amount. The dereference
      // requires that RewardType has an enumerator of that name.
      return IsSound(RewardData{*ParseEnum<RewardType>(NameOf(condition.conditionType)), value});
  }
}

/// Whether the shop can grant it, and it does something. `packages` are those that enclose it.
bool IsWorthSelling(ProductCategory category, const std::string& value,
                    std::set<std::string> packages = {}) {
  using enum ProductCategory;
  switch (category) {
    case package: {
      const auto contents = ProductLoader::Instance().GetPackageInfos(value);
      // The insert fails for a package that is already open, which ends the recursion when A holds
      // B and B holds A. It has to run before the contents are visited. Each call gets its own
      // copy of the set, so the same package may still appear twice side by side. An empty package
      // is refused because all_of would accept it.
      return packages.insert(value).second && !contents.empty() &&
             std::ranges::all_of(contents, [&](const PackageInfo* item) {
               return IsWorthSelling(item->productCategory, item->value, packages);
             });
    }
    case subscription: {
      const KeyCount booster = KeyCount::Parse(value).value_or(KeyCount{});
      const auto kind = ParseEnum<SubscriptionCategory>(booster.key);
      const SubscriptionLoader& boosters = SubscriptionLoader::Instance();
      // Two categories are turned down even though they parse. An empty set means that the booster
      // is sold on its own; inside a package, its count must also lead to a subscription product.
      return kind && kind != SubscriptionCategory::sub_no_ads &&
             kind != SubscriptionCategory::sub_pick_double_ing &&
             boosters.GetSubscriptionInfo(*kind) &&
             (packages.empty() || boosters.GetSubscriptionProductInfo(booster.count));
    }
    case ingredient: return IsIngredientBatch(value);
    case all_ingredient: return IsCategoryBatch(value);
    case set_package: return ParseEnum<SetPackageKey>(value).has_value();
    // Neither is accepted as the content of a shop product, whatever its value.
    case interior:
    case menu: return false;
    default: return IsAmount(value);
  }
}

}  // namespace

// Packed values are cut at '-' and '/', so a key that held one would come apart: "a-b" would be
// read back as "b" where the last part is taken.
TEST_F(ShippedData, KeysHoldNoSeparator) {
  std::vector<std::string> keys;
  const auto add = [&](const auto& rows) {
    for (const auto& row : rows) keys.push_back(row.key);
  };
  add(CustomerLoader::Instance().GetCustomerDatas());
  add(EmployeeLoader::Instance().GetEmployeeDatas());
  add(ExpertLoader::Instance().GetExpertDatas());
  add(RudeCustomerLoader::Instance().GetRudeCustomerDatas());
  add(SpecialCustomerLoader::Instance().GetSpecialCustomerDatas());
  add(IngredientLoader::Instance().GetIngredientDatas());
  add(MainQuestLoader::Instance().GetMainQuestDatas());
  add(AllRecipes());
  add(AllEventSlots());
  // The remaining tables do not fit the helper, since they hold pointers or call their key
  // something else.
  for (const auto* menu : MenuLoader::Instance().GetMenuDatas()) keys.push_back(menu->key);
  for (const auto& offer : AllOffers()) keys.push_back(offer.interiorKey);
  for (const auto& product : ProductLoader::Instance().GetProductDatas())
    keys.push_back(product.productKey);

  for (const std::string& key : keys) {
    EXPECT_TRUE(!key.empty() && key.find_first_of("-/") == std::string::npos) << key;
  }
}

TEST_F(ShippedData, RewardsAndConditionsNameWhatExists) {
  // Each row goes to the IsSound overload for its kind, and its where text tells which row is at
  // fault.
  for (const Reward& reward : AllRewards()) EXPECT_TRUE(IsSound(reward)) << reward.where;

  // These are the values of all active_function rewards. A function that none of them names fails
  // below.
  const auto switches = Rewarded(RewardType::active_function);
  for (FunctionType function : EnumValues<FunctionType>()) {
    EXPECT_TRUE(switches.contains(NameOf(function))) << NameOf(function) << " never opens";
  }
  for (const Condition& condition : AllConditions())
    EXPECT_TRUE(IsSound(condition)) << condition.where;
}

TEST_F(ShippedData, MenusRecipesAndPuzzlesFitTogether) {
  for (const MenuData* menu : MenuLoader::Instance().GetMenuDatas()) {
    const RecipeData* recipe = RecipeLoader::Instance().GetRecipeData(menu->recipeKey);
    ASSERT_TRUE(recipe) << menu->key;
    // The link must hold in both directions, or a recipe would lead to a different menu than the
    // one that points to it.
    EXPECT_EQ(recipe->menuKey, menu->key);
    EXPECT_EQ(recipe->menuType, menu->menuType) << menu->key;
  }

  // Costs of recipes and of event slots follow the same rules, so they are gathered first and
  // checked together.
  std::vector<UnlockIngredientData> costs;
  for (const RecipeData& recipe : AllRecipes()) {
    EXPECT_TRUE(MenuLoader::Instance().GetMenuData(recipe.menuKey)) << recipe.key;
    EXPECT_TRUE(RecipeLoader::Instance().GetRecipeGradeInfo(recipe.gradeType)) << recipe.key;
    std::ranges::copy(recipe.unlockIngredients, std::back_inserter(costs));
  }
  for (const auto& slot : AllEventSlots())
    std::ranges::copy(slot.unlockIngredients, std::back_inserter(costs));
  for (const UnlockIngredientData& cost : costs) {
    EXPECT_TRUE(IngredientLoader::Instance().GetIngredientData(cost.key)) << cost.key;
    EXPECT_GT(cost.count, 0) << cost.key;
  }

  for (MatchGameType type : EnumValues<MatchGameType>()) {
    if (type == MatchGameType::count) continue;
    const MatchGameData* puzzle = MatchGameLoader::Instance().GetMatchGameData(type);
    ASSERT_TRUE(puzzle) << NameOf(type);
    // Sets are compared because several pieces may yield the same ingredient. An ingredient that
    // is promised but not yielded fails, and so does one that is yielded but not promised for this
    // puzzle.
    std::set<std::string> yielded;
    std::set<std::string> promised;
    for (const auto& piece : puzzle->matchGameItemDatas) yielded.insert(piece.ingredientKey);
    for (const auto* ingredient : IngredientLoader::Instance().GetIngredientDatas(type))
      promised.insert(ingredient->key);
    EXPECT_EQ(yielded, promised);
  }
}

TEST_F(ShippedData, OffersOfEveryKindNameWhatExists) {
  for (const auto& product : ProductLoader::Instance().GetProductDatas()) {
    EXPECT_TRUE(IsWorthSelling(product.productCategory, product.value)) << product.productKey;
  }
  for (const auto& slot : AllEventSlots()) {
    // Each slot needs a picture, but only furniture has its value read as an interior key here.
    // Customers and menus are traced to their slots in the tests on visitors and menus.
    const bool isFurniture = slot.productType == EventProductType::interior;
    EXPECT_TRUE(slot.thum && (!isFurniture || IsInteriorOfType(slot.value))) << slot.key;
  }
  for (const auto& product : AllStoreProducts()) {
    const bool isFurniture = product.category == ProductCategory::interior;
    EXPECT_TRUE(product.GetProductThum() && (!isFurniture || IsInteriorOfType(product.info)))
        << product.info;
  }
  for (const auto& set : SetPackageLoader::Instance().GetSetPackageDatas()) {
    const ProductData* product = ProductLoader::Instance().GetProductData(set.productKey);
    ASSERT_TRUE(product) << set.productKey;
    EXPECT_EQ(product->productCategory, ProductCategory::set_package) << set.productKey;
    // The set names its product and the product's value names the set, so this closes the circle.
    // A product that belongs to another set fails here.
    EXPECT_EQ(product->value, NameOf(set.key));
    // The loop below would pass an empty list without a word.
    EXPECT_FALSE(set.setElementDatas.empty()) << NameOf(set.key) << " would be complete at once";
    for (const auto& element : set.setElementDatas) {
      EXPECT_TRUE(element.category == SetElementCategory::interior &&
                  IsInteriorOfType(element.info))
          << element.info;
    }
  }
}

TEST_F(ShippedData, FurnitureThatIsSoldElsewhereIsReallyThere) {
  std::set<std::string> routes;  // "way of paying, its value, the furniture"
  const auto add = [&](Currency route, const auto& source, const std::string& info) {
    // Only the part behind the last '-' goes in, because offers are compared by the plain interior
    // key. A value of "x-y" is stored as "y".
    routes.insert(fmt::format("{} {} {}", route, source, Split(info, '-').back()));
  };
  for (const auto& slot : AllEventSlots()) add(Currency::thema_event, slot.type, slot.value);
  for (const auto& product : AllStoreProducts())
    add(Currency::popup_store, product.type, product.info);
  for (const auto& set : SetPackageLoader::Instance().GetSetPackageDatas()) {
    for (const auto& element : set.setElementDatas)
      add(Currency::set_package, set.key, element.info);
  }

  for (const auto& offer : AllOffers()) {
    // For furniture that is not bought with money, the price text names the event, store or set
    // that gives it. An offer with currency thema_event, price P and furniture K becomes
    // "thema_event P K", which is found only if a slot of event P holds K. Both texts must
    // therefore be built in the same order and format.
    const std::string price =
        fmt::format("{} {} {}", offer.currency, offer.price, offer.interiorKey);
    const bool isPaid = offer.currency == Currency::gold || offer.currency == Currency::crystal;
    EXPECT_TRUE(isPaid ? IsAmount(offer.price) : routes.contains(price)) << price;
  }
}

TEST_F(ShippedData, EveryVisitorHasASource) {
  // A customer can come from a reward, from the player's first set or from an event slot. All
  // three are merged before the catalogue is compared with them.
  auto customers = Rewarded(RewardType::customer);
  for (const auto& first : UserLoader::Instance().GetUserDefaultCustomers()) {
    EXPECT_TRUE(CustomerLoader::Instance().GetCustomerData(first.key)) << first.key;
    customers.insert(first.key);
  }
  for (const auto& slot : AllEventSlots()) {
    if (slot.productType == EventProductType::customer) customers.insert(slot.value);
  }
  for (const auto& customer : CustomerLoader::Instance().GetCustomerDatas()) {
    EXPECT_TRUE(customers.contains(customer.key)) << customer.key;
  }

  // Two tutorials bring the visitor that they teach about.
  const auto tutorials = Rewarded(RewardType::tutorial);
  for (const auto& rude : RudeCustomerLoader::Instance().GetRudeCustomerDatas()) {
    // The literals are reward values, that is, names of TutorialType. If no quest started that
    // tutorial any more, the visitor would need a reward of its own.
    const bool taught =
        rude.behaviour == RudeBehaviourType::bad_smell && tutorials.contains("rude");
    EXPECT_TRUE(taught || Rewarded(RewardType::rude).contains(rude.key)) << rude.key;
  }
  for (const auto& special : SpecialCustomerLoader::Instance().GetSpecialCustomerDatas()) {
    const bool taught =
        special.behaviour == SpecialBehaviourType::touch_gold && tutorials.contains("special_gold");
    EXPECT_TRUE(taught || Rewarded(RewardType::special).contains(special.key)) << special.key;
  }
  for (const auto& expert : ExpertLoader::Instance().GetExpertDatas()) {
    // Experts with another currency are not expected among the rewards.
    if (expert.currency != Currency::daily_reward) continue;
    EXPECT_TRUE(Rewarded(RewardType::expert).contains(expert.key)) << expert.key;
  }
}

TEST_F(ShippedData, EveryMenuComesFromWhereItSays) {
  std::set<std::string> sources;  // "kind of source, its name, the menu"
  const auto add = [&](AcquisitionType type, const auto& source, const std::string& key) {
    sources.insert(fmt::format("{} {} {}", type, source, key));
  };
  // Values go in whole here, unlike furniture, so a menu slot must hold exactly the key of its
  // menu. Entries of other kinds land in the set as well, but the lookups below ask only for menu
  // keys.
  for (const auto& slot : AllEventSlots()) add(AcquisitionType::thema_event, slot.type, slot.value);
  for (const auto& product : AllStoreProducts())
    add(AcquisitionType::popup_store, product.type, product.info);
  for (const auto& set : SetPackageLoader::Instance().GetSetPackageDatas()) {
    // A set gives its menu as a reward for completing it, so its rewards are read here and not its
    // elements.
    for (const auto& reward : set.rewardDatas)
      add(AcquisitionType::set_package, set.key, reward.rewardValue);
  }
  auto recipes = Rewarded(RewardType::recipe);
  for (const auto& first : UserLoader::Instance().GetUserDefaultRecipe()) {
    EXPECT_TRUE(RecipeLoader::Instance().GetRecipeData(first.key)) << first.key;
    recipes.insert(first.key);
  }

  for (const MenuData* menu : MenuLoader::Instance().GetMenuDatas()) {
    const AcquisitionData& source = menu->acquisitionData;
    if (source.type == AcquisitionType::normal) {
      // A coffee menu needs no recipe from anywhere. Any other normal menu needs one that is given
      // at the start or as a reward.
      EXPECT_TRUE(menu->menuType == MenuType::coffee || recipes.contains(menu->recipeKey))
          << menu->key;
    } else {
      EXPECT_TRUE(sources.contains(fmt::format("{} {} {}", source.type, source.value, menu->key)))
          << menu->key;
      // A recipe that were also handed out would open a second way to a menu that names a single
      // source.
      EXPECT_FALSE(recipes.contains(menu->recipeKey)) << menu->key;
    }
  }
}
