/*
 * Checks how table files become typed records and how faults in them are reported. A test puts its
 * own text in place of a resource, restarts the game and reads the table through a loader or
 * directly. A bad row costs only itself and an unreadable file gives an empty table, and the error
 * names the place.
 */
#include "core/tables/table.h"

#include "kitchen/recipes/recipe_catalogue.h"
#include "progression/levels/lv_catalogue.h"
#include "shop/prices/currency.h"
#include "support/game_test.h"

namespace {

// A record with one field of each basic kind. The rewards stay out of RECORD_FIELDS because they
// come from two columns together and are filled in by the callback in Read.
struct Sample {
  std::string key;
  int count = 0;
  float chance = 0;
  bool shown = false;
  Currency currency{};
  std::vector<RewardData> rewards;
  RECORD_FIELDS(key, count, chance, shown, currency);
};

class Table : public GameTest {
 protected:
  // An empty optional makes the resource absent, which differs from an empty text. The restart
  // makes loaders read the new text instead of keeping what they had.
  void Replace(const std::string& path, std::optional<std::string> text) {
    Options().replacedResources[path] = std::move(text);
    Restart();
  }

  // Goes through the same steps as a real table: the rows are written out as JSON, parsed again
  // and checked for a unique key.
  std::vector<Sample> Read(const Json::Array& rows) {
    Replace("Json/Sample", Json(rows).Dump());
    return ReadTable<Sample>("Json/Sample", [](const TableRow& row, Sample& sample) {
      row.RequireUnique("key");
      sample.rewards = ReadRewardColumns(row);
    });
  }

  // A valid row. Tests change one field at a time with Set, so a reported fault can come only from
  // that field.
  static Json SoundRow(const char* key) {
    return Json::Object{{"key", key},
                        {"count", 1},
                        {"chance", 1},
                        {"shown", true},
                        {"currency", "gold"},
                        {"rewardTypes", "gold/crystal"},
                        {"rewardValues", "500/5"}};
  }
};

TEST_F(Table, ReadsValuesWrittenPlainlyOrAsText) {
  // A fraction is cut, not rounded, so 12.9 becomes 12. In the second row the empty rewardTypes
  // means no rewards, even though rewardValues still holds "500/5".
  const auto rows =
      Read({SoundRow("a").Set("count", 12.9).Set("chance", 0.1), SoundRow("b")
                                                                     .Set("count", "-12")
                                                                     .Set("chance", "2.5")
                                                                     .Set("shown", "False")
                                                                     .Set("rewardTypes", "")});
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].count, 12);
  EXPECT_EQ(rows[0].chance, 0.1f);
  EXPECT_TRUE(rows[0].shown);
  EXPECT_EQ(
      ToJson(rows[0].rewards).Dump(),
      R"([{"rewardType":"gold","rewardValue":"500"},{"rewardType":"crystal","rewardValue":"5"}])");
  EXPECT_EQ(rows[1].count, -12);
  EXPECT_EQ(rows[1].chance, 2.5f);
  EXPECT_FALSE(rows[1].shown);
  EXPECT_TRUE(rows[1].rewards.empty());
}

TEST_F(Table, ReportsAFaultWithFileRowAndFieldAndSkipsOnlyThatRow) {
  // Names are matched by exact case, so "Gold" is unknown. 3e9 is whole but does not fit an int,
  // and gets the same message as "ten". Items in a list are counted from 1.
  const std::pair<Json, std::string> cases[] = {
      {SoundRow("b").Set("count", "ten"), "count: expected a whole number"},
      {SoundRow("b").Set("count", 3e9), "count: expected a whole number"},
      {SoundRow("b").Set("chance", "1,5"), "chance: expected a number"},
      {SoundRow("b").Set("shown", "yes"), "shown: expected True or False"},
      {SoundRow("b").Set("currency", "Gold"), "currency: expected a known name, found \"Gold\""},
      {SoundRow("b").Set("key", 7), "key: expected a text"},
      {SoundRow("a"), "key: an earlier row has \"a\" too"},
      {SoundRow("b").Set("rewardTypes", "gold/gems"), "rewardTypes, item 2: expected a known name"},
      {SoundRow("b").Set("rewardValues", "500"), "rewardValues: needs one item for each"},
      {Json::Object{{"key", "b"}, {"count", 1}, {"chance", 1}, {"shown", true}},
       "currency: is missing"},
  };
  for (const auto& [row, message] : cases) {
    SCOPED_TRACE(message);
    // The faulty row stands between two good ones, which shows that reading goes on after it and
    // that rows are counted from 1.
    const auto rows = Read({SoundRow("a"), row, SoundRow("c")});
    EXPECT_TRUE(TakeError("Json/Sample, row 2, " + message));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].key, "c");
  }
}

TEST_F(Table, AnUnreadableFileIsOneErrorAndAnEmptyCatalogue) {
  // The file is absent, cut off in the middle, or an object where a list of rows is expected.
  for (const auto& text : {std::optional<std::string>(), {"[{\"lv\":"}, {"{}"}}) {
    Replace("Json/LvInfoData", text);
    EXPECT_TRUE(LvLoader::Instance().GetLvInfos().empty());
    EXPECT_TRUE(TakeError("Json/LvInfoData"));
  }
}

TEST_F(Table, NamesTheWayToAFaultInsideASetting) {
  // The only ingredient lacks its count. A fault in an inner row rejects the whole recipe, so the
  // list is empty, and the message gives each step down to the field.
  Replace("Setting/Sample", R"({"recipes": [{"thum": "food/a", "key": "a", "menuKey": "a",
      "gradeType": "normal", "sortingOrder": 0, "unlockIngredients": [{"key": "ing_egg"}]}]})");
  EXPECT_TRUE(TableRow::Open("Setting/Sample").Rows<RecipeData>("recipes").empty());
  EXPECT_TRUE(
      TakeError("Setting/Sample, recipes, row 1, unlockIngredients, row 1, count: is missing"));
}

}  // namespace
