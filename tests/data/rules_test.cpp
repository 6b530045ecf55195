// What the tables must keep to, for the code to do what its screens promise.

#include "characters/employees/employee_catalogue.h"
#include "characters/experts/expert_catalogue.h"
#include "characters/rude/rude_customer_catalogue.h"
#include "core/player/user_setting.h"
#include "core/settings/game_setting.h"
#include "core/tables/packed_value.h"
#include "data/shipped_data.h"
#include "engine/base/strings.h"
#include "kitchen/events/thema_event_catalogue.h"
#include "kitchen/menus/menu_catalogue.h"
#include "kitchen/puzzle/match_game_catalogue.h"
#include "progression/achievements/achievement_catalogue.h"
#include "progression/daily_reward/daily_reward_catalogue.h"
#include "progression/levels/lv_catalogue.h"
#include "progression/quests/daily_quest_catalogue.h"
#include "progression/quests/main_quest_catalogue.h"
#include "progression/tutorial/tutorial_type.h"
#include "shop/interiors/interior_catalogue.h"
#include "shop/popup_store/popup_store_catalogue.h"
#include "shop/set_packages/set_package_catalogue.h"
#include "world/facilities/facility_catalogue.h"

namespace {

/// An icon flies for each point.
constexpr int kMostFollowAtOnce = 50;

// The type is taken from the value and from the list alike, so a braced list of enumerators can be
// written in place.
template <class T>
bool IsOneOf(T value, std::initializer_list<T> allowed) {
  return std::ranges::find(allowed, value) != allowed.end();
}

void ExpectWorkingBenefits(const std::vector<BenefitData>& benefits, const std::string& owner) {
  using enum BenefitType;
  for (const BenefitData& benefit : benefits) {
    // No table may use these three benefits, whoever owns them.
    EXPECT_FALSE(IsOneOf(benefit.benefitType, {multi_fast_eat, multi_fast_move, add_take_place}))
        << owner;
    // These three may hold a fraction. A benefit type that is missing from the list must parse as
    // a whole number.
    if (!IsOneOf(benefit.benefitType,
                 {multi_pay_tip, multi_min_per_gold, auto_visit_per_min_garden})) {
      EXPECT_TRUE(ParseInt(benefit.benefitValue)) << owner << " needs a whole number";
    }
  }
}

// Works for events and pop-up stores alike, as both have a type, two date texts and the annually
// flag. The dates are asserted because the comparison dereferences them.
void ExpectAnnualSeason(const auto& season) {
  SCOPED_TRACE(NameOf(season.type));
  const auto start = DateTime::Parse(season.startDate);
  const auto end = DateTime::Parse(season.endDate);
  ASSERT_TRUE(start && end);
  EXPECT_TRUE(season.annually);
  // The years matter for this check: a winter season has to be written as 12/20/2023 to
  // 01/05/2024, or its start would not come first. The end must be a bare midnight, so
  // "01/05/2024" passes and "01/05/2024 23:59:59" does not.
  EXPECT_TRUE(*start < *end && *end == end->Date());
}

}  // namespace

// A reward elsewhere would be lost at a restart, or would open a window over a tutorial.
TEST_F(ShippedData, RewardsComeOnlyFromGiversThatCanDeliverThem) {
  using enum RewardType;
  for (const Reward& reward : AllRewards()) {
    SCOPED_TRACE(reward.where);
    const RewardType type = reward.rewardType;
    // Read "A or not B" as "B needs A": a reward of one of these types must come from a main
    // quest. The next check ties its types to the login in the same way.
    EXPECT_TRUE(reward.giver == Giver::main_quest || !IsOneOf(type, {active_function, tutorial}));
    EXPECT_TRUE(reward.giver == Giver::login ||
                !IsOneOf(type, {expert, ingredient, all_ingredient}));
    // Each giver narrows the choice further. Login's own list leaves out ingredient, so together
    // with the check above no giver may hand out a single ingredient, only all_ingredient.
    switch (reward.giver) {
      case Giver::level: EXPECT_FALSE(IsOneOf(type, {menu, interior})); break;
      case Giver::facility: EXPECT_TRUE(IsOneOf(type, {recipe, menu, customer})); break;
      case Giver::set: EXPECT_TRUE(IsOneOf(type, {customer, menu})); break;
      case Giver::daily_quest: EXPECT_TRUE(IsOneOf(type, {gold, crystal, follow})); break;
      case Giver::login:
        EXPECT_TRUE(IsOneOf(type, {gold_max_menu, crystal, customer, expert, all_ingredient}));
        break;
      // Givers without a case, such as main_quest, are bound only by the two checks above.
      default: break;
    }
  }
}

TEST_F(ShippedData, EachTutorialIsTheLastRewardOfAQuestWithoutFollow) {
  // The first tutorial is entered by hand, as no quest is expected to start it.
  std::vector<TutorialType> started = {TutorialType::start_game};
  for (const MainQuestData& quest : MainQuestLoader::Instance().GetMainQuestDatas()) {
    const RewardData* tutorial =
        FindRow(quest.rewardDatas, &RewardData::rewardType, RewardType::tutorial);
    if (!tutorial) continue;
    // Addresses are compared, so this asks whether the row that was found is the last one in the
    // quest's own list.
    EXPECT_EQ(tutorial, &quest.rewardDatas.back()) << quest.key;
    EXPECT_FALSE(FindRow(quest.rewardDatas, &RewardData::rewardType, RewardType::follow))
        << quest.key;
    // An unreadable name falls back to the zero value. Whether the name itself is right is checked
    // along with the other rewards in the reference tests.
    started.push_back(ParseEnum<TutorialType>(tutorial->rewardValue).value_or(TutorialType{}));
  }
  // The order is free but the count is not: a tutorial that two quests start fails just like one
  // that none starts.
  EXPECT_THAT(started, testing::UnorderedElementsAreArray(EnumValues<TutorialType>()));
}

TEST_F(ShippedData, TheMainQuestsCanBeClearedInOrder) {
  using enum QuestMissionType;
  // Recipes the player can have by the current point of the chain. Those from other givers are
  // counted as available from the beginning; those from main quests join one quest at a time.
  std::set<std::string> recipes;
  for (const Reward& reward : AllRewards()) {
    const bool outsideTheChain = reward.giver != Giver::main_quest;
    if (outsideTheChain && reward.rewardType == RewardType::recipe)
      recipes.insert(reward.rewardValue);
  }

  int lastOrder = 0;
  for (const MainQuestData& quest : MainQuestLoader::Instance().GetMainQuestDatas()) {
    SCOPED_TRACE(quest.key);
    // exchange stores this order and returns the one before, so each order must be higher than the
    // last and the first above 0. Orders 1, 2, 2 fail at the third quest.
    EXPECT_GT(quest.order, std::exchange(lastOrder, quest.order));
    EXPECT_GT(quest.GetTargetCount(), 0);
    const std::string target = quest.GetTargetKey();
    if (quest.missionType == purchase_interior) {
      const auto* offer = InteriorLoader::Instance().GetInteriorProductData(quest.missionValue);
      // Offers with other currencies depend on an event, a pop-up store or a set package, so the
      // chain may not ask for them.
      EXPECT_TRUE(offer && IsOneOf(offer->currency, {Currency::gold, Currency::crystal}));
    } else if (quest.missionType == complete_menu) {
      const MenuData* menu = MenuLoader::Instance().GetMenuData(target);
      EXPECT_TRUE(menu &&
                  (menu->menuType == MenuType::coffee || recipes.contains(menu->recipeKey)));
    } else if (quest.missionType == collect_ingredient) {
      EXPECT_TRUE(IngredientLoader::Instance().GetIngredientData(target));
    } else if (quest.missionType == purchase_expert) {
      const ExpertData* expert = ExpertLoader::Instance().GetExpertData(target);
      EXPECT_TRUE(expert && expert->currency == Currency::gold);
    } else {
      // What is left must be on this list. A new mission type fails here until it is either added
      // or given a branch of its own.
      EXPECT_TRUE(IsOneOf(quest.missionType, {own_interior_count, own_follow, accum_invite,
                                              accum_ingredient, hire_employee_count, show_ad_count,
                                              capture_count, pick_gold_count, take_order_count}));
    }
    // This comes after the checks, so a quest cannot count on a recipe that it only gives as its
    // own reward.
    for (const RewardData& reward : quest.rewardDatas) {
      if (reward.rewardType == RewardType::recipe) recipes.insert(reward.rewardValue);
    }
  }
}

TEST_F(ShippedData, DailyQuestsAndAchievementsCountWhatIsReported) {
  using enum QuestMissionType;
  // Both are initializer lists, whose values live as long as these variables, so they can be
  // passed to IsOneOf again and again.
  const auto fromTheStart = {accum_invite, take_order_count, show_ad_count, capture_count,
                             login_count};
  const auto withAFeature = {accum_ingredient, hire_employee_count, kick_out_rude_count,
                             take_away_order_count};

  // Only the first row of a kind would ever count.
  std::set<QuestMissionType> kinds;
  for (const DailyQuestData& quest : DailyQuestLoader::Instance().GetDailyQuestDatas()) {
    SCOPED_TRACE(quest.key);
    // The insert reports false for a kind that an earlier row has already used.
    EXPECT_TRUE(kinds.insert(quest.missionType).second);
    const bool locked = !quest.unlockConditionData.conditionValue.empty();
    // A count that depends on a feature is allowed only behind an unlock condition. A condition
    // with an empty value counts as no lock.
    EXPECT_TRUE(IsOneOf(quest.missionType, fromTheStart) ||
                (locked && IsOneOf(quest.missionType, withAFeature)));
    EXPECT_TRUE(quest.missionType != login_count || quest.missionValue == 1);
  }

  // A daily quest and an achievement may share a kind; it has to be unique only within its own
  // table.
  kinds.clear();
  const AchievementLoader& achievements = AchievementLoader::Instance();
  for (const AchievementData& achievement : achievements.GetAchievementDatas()) {
    SCOPED_TRACE(achievement.key);
    const QuestMissionType kind = achievement.missionType;
    EXPECT_TRUE(kinds.insert(kind).second);
    // Achievements have no lock to check, and they may also use the totals listed here, which
    // daily quests may not.
    EXPECT_TRUE(
        IsOneOf(kind, fromTheStart) || IsOneOf(kind, withAFeature) ||
        IsOneOf(kind, {own_interior_count, own_menu_count, own_follow, accum_gold,
                       accum_employee_upgrade, accum_menu_upgrade, accum_upgrade_customer}));
    const auto* target = achievements.GetAchievementValueInfo(kind);
    const auto* reward = achievements.GetAchievementRewardInfo(kind);
    ASSERT_TRUE(target && reward);
    // The first target and its step must both be above 0, while the growth of the step may be 0.
    EXPECT_TRUE(target->initValue > 0 && target->addValue > 0 && target->increasedValue >= 0);
    EXPECT_TRUE(
        IsOneOf(reward->rewardType, {RewardType::gold, RewardType::crystal, RewardType::follow}));
  }
}

TEST_F(ShippedData, LevelsRiseAndLoginCyclesHaveFiveDays) {
  // A made-up level 0 with follow -1 makes the first real row pass through the same checks: it
  // must be level 1, and a follow of 0 is enough. Levels 1, 2, 4 fail at the last, where 3 is due.
  LvInfo last{0, -1, {}};
  for (const LvInfo& level : LvLoader::Instance().GetLvInfos()) {
    EXPECT_EQ(level.lv, last.lv + 1);
    EXPECT_GT(level.follow, last.follow) << level.lv;
    last = level;
  }
  EXPECT_GT(last.lv, 1);

  // The setting is loaded straight into a local object, so both lists are seen as the table holds
  // them.
  DailyRewardSetting login;
  login.LoadData();
  EXPECT_EQ(login.defaultDailyRewardDatas.size(), 5u);
  EXPECT_EQ(login.resetDailyRewardDatas.size(), 5u);
}

TEST_F(ShippedData, ANewPlayerCanServeACustomer) {
  std::set<InteriorType> furniture;
  for (const auto& piece : UserLoader::Instance().GetUserDefaultInterior()) {
    const auto* offer = InteriorLoader::Instance().GetInteriorProductData(
        piece.facilityType, piece.placeType, piece.key);
    ASSERT_TRUE(offer) << piece.key;
    // The first furniture carries no type of its own here, so the type is taken from the matching
    // offer. The set ignores how many pieces of a type there are, and further types are allowed.
    furniture.insert(offer->interiorType);
  }
  using enum InteriorType;
  EXPECT_THAT(furniture, testing::IsSupersetOf({table, wall, floor, showcase}));

  std::set<MenuType> menus;
  for (const auto& first : UserLoader::Instance().GetUserDefaultMenu()) {
    const MenuData* data = MenuLoader::Instance().GetMenuData(first.key);
    ASSERT_TRUE(data) << first.key;
    menus.insert(data->menuType);
  }
  // Unlike the furniture, this must match exactly: a first menu of a third type fails as well as a
  // missing bread or coffee.
  EXPECT_EQ(menus, (std::set{MenuType::bread, MenuType::coffee}));
  EXPECT_FALSE(UserLoader::Instance().GetUserDefaultCustomers().empty());
}

TEST_F(ShippedData, EveryDesignIsOfferedAtEverySlotOfItsKind) {
  const InteriorLoader& catalogue = InteriorLoader::Instance();
  ASSERT_EQ(AllPlaces().size(), EnumValues<InteriorPlaceType>().size());
  // The next index for each facility. A new entry starts at 0, so the third place of a facility is
  // looked up under index 2, and the facility's places must be reachable by counting up without a
  // gap.
  std::map<FacilityType, int> pages;
  for (const InteriorPlaceData& place : AllPlaces()) {
    SCOPED_TRACE(place.key);
    EXPECT_TRUE(FacilityLoader::Instance().GetInteriorPlaceData(place.facilityType,
                                                                pages[place.facilityType]++));
    EXPECT_THAT(InteriorLoader::ParseToInteriorPlaceType(place.interiorType),
                testing::Contains(place.placeType));
    EXPECT_TRUE(catalogue.GetInteriorProductData(place, 0));
    // Two truths are compared, so the row must exist for every table and must be absent for
    // everything else.
    EXPECT_EQ(catalogue.GetChairUnlockInfo(place.placeType) != nullptr,
              place.interiorType == InteriorType::table);

    const auto designs = catalogue.GetInteriorList(place.facilityType, place.interiorType);
    // The loop finds an offer for each design, and the equal counts then leave no room for an
    // offer without one, given that the designs are distinct.
    EXPECT_EQ(catalogue.GetInteriorProductDatas(place.placeType).size(), designs.size());
    for (const InteriorData* design : designs) {
      SCOPED_TRACE(design->key);
      const auto* offer =
          catalogue.GetInteriorProductData(place.facilityType, place.placeType, design->key);
      ASSERT_TRUE(offer);
      EXPECT_TRUE(design->facilityType == place.facilityType &&
                  offer->facilityType == place.facilityType);
      EXPECT_EQ(offer->interiorType, place.interiorType);
      EXPECT_LE(offer->follow, kMostFollowAtOnce);
      EXPECT_TRUE(IsOneOf(offer->unlockConditionData.conditionType,
                          {UnlockConditionType::follow, UnlockConditionType::lv}));
      // Only designs of type g_cm need this entry; the others pass without the lookup.
      EXPECT_TRUE(design->interiorType != InteriorType::g_cm || catalogue.GetCMInfo(design->key));
      ExpectWorkingBenefits(design->benefitDatas, design->key);
    }
  }
}

TEST_F(ShippedData, TipsNeedAnIncomeAndACapacity) {
  using enum BenefitType;
  // Each tip case goes with the capacity benefit of its own facility. Index 0 below picks the
  // first offer at that place, and its design must already bring both a capacity and an income.
  for (const auto& [place, capacity] : {std::pair{InteriorPlaceType::tipcase, max_tip_capacity},
                                        {InteriorPlaceType::g_tipcase, max_tip_capacity_garden}}) {
    const auto* offer = InteriorLoader::Instance().GetInteriorProductData(place, 0);
    ASSERT_TRUE(offer);
    const auto* first =
        InteriorLoader::Instance().GetInteriorData(offer->facilityType, offer->interiorKey);
    ASSERT_TRUE(first);
    EXPECT_TRUE(FindRow(first->benefitDatas, &BenefitData::benefitType, capacity)) << first->key;
    EXPECT_TRUE(FindRow(first->benefitDatas, &BenefitData::benefitType, add_min_per_gold))
        << first->key;
  }
}

TEST_F(ShippedData, PricesUseWaysOfPayingThatTakeSomething) {
  using enum Currency;
  const FacilityInfo* garden = FacilityLoader::Instance().GetFacilityInfo(FacilityType::garden);
  // ParseInt is asked whether there is a number, not how large it is, so a price of "0" passes
  // here and in the checks below.
  EXPECT_TRUE(garden && garden->currency == gold && ParseInt(garden->value));
  for (const auto& product : ProductLoader::Instance().GetProductDatas()) {
    EXPECT_TRUE(product.currency != ad_ticket && ParseInt(product.price)) << product.productKey;
  }
  for (const auto& product : AllStoreProducts()) {
    // An ad may pay for a store product, but not for a piece of a set, whose list below has only
    // gold and crystal.
    EXPECT_TRUE(IsOneOf(product.currency, {gold, crystal, ad}) && ParseInt(product.price))
        << product.info;
  }
  for (const auto& set : SetPackageLoader::Instance().GetSetPackageDatas()) {
    ExpectWorkingBenefits(set.benefitDatas, NameOf(set.key));
    for (const auto& element : set.setElementDatas) {
      EXPECT_TRUE(IsOneOf(element.currency, {gold, crystal}) && ParseInt(element.price))
          << element.info;
    }
  }
}

TEST_F(ShippedData, TheOddsShownForTheDrawAreTrue) {
  const EmployeeLoader& staff = EmployeeLoader::Instance();
  const auto grades = EnumValues<EmployeeGradeType>();
  for (EmployeeGradeType grade : grades) {
    const auto ofGrade = FindRows(staff.GetEmployeeDatas(), &EmployeeData::gradeType, grade);
    // Every grade must hold an equal share. With 20 employees and 4 grades that is 5 each, as 5 *
    // 4 = 20. Multiplying avoids the rounding of a division, which would let 21 pass.
    EXPECT_EQ(ofGrade.size() * grades.size(), staff.GetEmployeeDatas().size()) << NameOf(grade);
    EXPECT_TRUE(staff.GetEmployeeGradeTypeInfo(grade)) << NameOf(grade);
  }
  // Every draw level needs a row in three tables, and a missing one stops the test before it is
  // dereferenced.
  for (int lv = 1; lv <= GameSetting::draw_max_lv; ++lv) {
    SCOPED_TRACE(lv);
    const RandomPickInfo* odds = staff.GetRandomPickInfo(lv);
    const EmployeeLvUpInfo* level = staff.GetEmployeeLvUpInfo(lv);
    const DrawLvUpInfo* drawLevel = FindRow(staff.GetDrawLvUpInfos(), &DrawLvUpInfo::lv, lv);
    ASSERT_TRUE(odds && level && drawLevel);
    float total = 0;
    for (EmployeeGradeType grade : grades) total += odds->GetChance(grade);
    // The chances are percentages added up as floats, so a tiny error is allowed.
    EXPECT_NEAR(total, 100, 0.001);
    // The same count is kept in two tables, which must not drift apart.
    EXPECT_EQ(drawLevel->count, level->count);
  }
  // at() throws on an empty table, where operator[] would be undefined.
  const EmployeeLvUpInfo& first = staff.GetEmployeeLvUpInfos().at(0);
  EXPECT_TRUE(first.lv == 1 && first.count == 1);
}

TEST_F(ShippedData, ExpertsHaveAWorkingSkill) {
  using enum ExpertType;
  const std::map<ExpertType, std::string> kinds = {{marketer, "MarketerExpertInfo"},
                                                   {guard, "GuardExpertInfo"},
                                                   {waiter, "WaiterExpertInfo"},
                                                   {promote, "PromoteExpertInfo"},
                                                   {bakery_cashier, "BakeryCashierExpertInfo"},
                                                   {gold_per_min_buff, "GoldPerMinBuffExpertInfo"}};
  constexpr int kCoolTimeStep = 5;

  const ExpertLoader& experts = ExpertLoader::Instance();
  for (const ExpertData& expert : experts.GetExpertDatas()) {
    SCOPED_TRACE(expert.key);
    // The type and the class name must match as a pair. A type that is missing from the map fails
    // too, so a new kind of expert has to be added there.
    EXPECT_THAT(kinds, testing::Contains(testing::Pair(expert.expertType, expert.infoClassName)));
    EXPECT_TRUE(experts.GetExpertTypeInfo(expert.expertType));
    EXPECT_TRUE(experts.GetAcquisitionInfo(expert.acquisitionType));
    const auto start = Split(expert.initValue, '/');
    const auto step = Split(expert.upgradeValue, '/');
    // Start values and steps are matched by position, so both texts need the same number of parts
    // between their '/'.
    EXPECT_EQ(start.size(), step.size());
    // For these four the first part is a cool time. The other two kinds are left out of the check.
    if (IsOneOf(expert.expertType, {marketer, guard, waiter, promote})) {
      const int coolTime = ParseInt(start[0]).value_or(0);
      // An unreadable step becomes 1, which is no multiple of 5 and fails below.
      const int change = ParseInt(step[0]).value_or(1);
      EXPECT_TRUE(coolTime % kCoolTimeStep == 0 && change % kCoolTimeStep == 0);
      // Level 1 has the start value, so the step is applied once less than there are levels. A
      // start of 60 with a step of -5 would stand at 60 - 45 = 15 on level 10. It must still be
      // above 0 at the top.
      EXPECT_GT(coolTime + change * (GameSetting::expert_max_lv - 1), 0);
    }
  }
}

TEST_F(ShippedData, TheKitchenKeepsToWhatItsScreensAssume) {
  // The loop runs one level past the top to prove that the table ends there. Level 1 must have no
  // row either, since a row is looked up by the level that is reached.
  for (int lv = 1; lv <= GameSetting::menu_max_lv + 1; ++lv) {
    const bool reachable = lv >= 2 && lv <= GameSetting::menu_max_lv;
    EXPECT_EQ(MenuLoader::Instance().GetMenuLvUpInfo(lv) != nullptr, reachable) << lv;
  }
  for (const MenuData* menu : MenuLoader::Instance().GetMenuDatas()) {
    EXPECT_LE(menu->follow, kMostFollowAtOnce) << menu->key;
    EXPECT_GT(menu->orderChance, 0) << menu->key;
  }

  MatchGameSetting puzzles;
  puzzles.LoadData();
  for (const MatchGameData& puzzle : puzzles.matchGameDatas) {
    EXPECT_TRUE(puzzle.maxCount >= 10 && puzzle.refillSec > 0) << NameOf(puzzle.type);
  }
  // The tutorial lays out its boards with these.
  for (const char* key : {"ing_milk", "ing_egg", "ing_butter", "ing_cacao", "ing_flour"}) {
    EXPECT_TRUE(MatchGameLoader::Instance().GetMatchGameItemData(MatchGameType::match_baking, key))
        << key;
  }
  for (ItemType type : EnumValues<ItemType>()) {
    // An item of type ingredient is the one kind that needs no entry here.
    EXPECT_TRUE(type == ItemType::ingredient ||
                MatchGameLoader::Instance().GetMatchGameItemInfo(type))
        << NameOf(type);
  }

  const auto& falling = GameSettingLoader::Instance().gameSetting.fallingCurve;
  // The curve is sampled at its start, middle and end only, so a dip between these points would
  // not show.
  for (float time : {0.0f, 0.5f, 1.0f}) EXPECT_GT(falling.Evaluate(time), 1) << "it is a speed";
}

TEST_F(ShippedData, SeasonsReturnEveryYear) {
  // Going through the enum instead of the table makes a type without a row fail.
  for (ThemaEventType type : EnumValues<ThemaEventType>()) {
    const ThemaEventData* event = ThemaEventLoader::Instance().GetThemaEventData(type);
    ASSERT_TRUE(event);
    ExpectAnnualSeason(*event);
  }
  for (PopupStoreType type : EnumValues<PopupStoreType>()) {
    const PopupStoreData* store = PopupStoreLoader::Instance().GetPopupStoreData(type);
    ASSERT_TRUE(store);
    ExpectAnnualSeason(*store);
  }
  // A claim takes the cost lines even of a slot that shows none.
  for (const auto& slot : AllEventSlots()) {
    // Both directions count: a reward slot must have no cost, and every other slot must have one.
    EXPECT_EQ(slot.unlockIngredients.empty(), slot.slotType == EventSlotType::reward) << slot.key;
  }
}

TEST_F(ShippedData, RudeVisitorsLeaveWhenTheirFlinchEnds) {
  const auto* touched =
      RudeCustomerLoader::Instance().GetRudeCustomerAnimInfo(RudeCustomerAnimType::touched);
  // A looping animation has no end, so a visitor that leaves when it ends would stay for good.
  EXPECT_TRUE(touched && !touched->isLoop);
}
