/*
 * Checks loading the shipped tables and parsing small tables written in the tests.
 */
#include "framework/statics/remote_config.h"
#include "support/game_test.h"

namespace {

using namespace Quillbark::Statics;

NAMED_ENUM(Metal, tin, gold, lead);

struct Ore : Data {
  static constexpr const char* kName = "Ore";
  Metal metal{};
  bool rare = false;
  float weight = 0;
  RECORD_FIELDS(id, key, metal, rare, weight);
};

class StaticsTest : public GameTest {
 protected:
  bool Load() {
    // The callback writes to this local, so it has to run before Load returns.
    bool loaded = false;
    Helper::Init(std::make_unique<Parser>());
    Helper::Load([&](bool result) { loaded = result; });
    return loaded;
  }
};

TEST_F(StaticsTest, LoadsTheShippedAdPacingButNotWithoutAVersionsList) {
  EXPECT_TRUE(Load());
  for (const char* key : {"IS_ON", "IS_START_LV", "IS_INTERVAL", "IS_N_SECSHOW"}) {
    ASSERT_TRUE(DataBase::Get<RemoteConfig>(key)) << key;
    EXPECT_NE(DataBase::Get<RemoteConfig>(key)->value, "");
  }
  Options().replacedResources["text/statics/versions"] = std::nullopt;
  Restart();
  EXPECT_FALSE(Load());
  EXPECT_EQ(DataBase::GetCount<RemoteConfig>(), 0);
}

TEST_F(StaticsTest, TheHeaderChoosesTheIndexesAndCellsAreReadLeniently) {
  // The first object is the header: it names only key, so a lookup by id finds nothing. The later
  // row with key "a" replaces the earlier one, the 7 is skipped, "no" reads as true, and "Gold"
  // matches no name and becomes tin.
  DataBase::Parse<Ore>(R"([{"key":""},
      {"id":1,"key":"a","metal":"lead"}, 7,
      {"id":"2","key":"a","metal":"gold","rare":"no","weight":"1.5"},
      {"id":3,"key":"b","metal":"Gold","rare":"FALSE"}])");
  const Ore& a = *DataBase::Get<Ore>("a");
  EXPECT_EQ(std::tuple(a.id, a.metal, a.rare, a.weight), std::tuple(2, Metal::gold, true, 1.5f));
  const Ore& b = *DataBase::Get<Ore>("b");
  EXPECT_EQ(std::tuple(b.metal, b.rare), std::tuple(Metal::tin, false));
  EXPECT_FALSE(DataBase::Get<Ore>(2));

  // The row with id 0 is dropped, and "2" is taken as the number of lead. The key index from the
  // first Parse keeps its two entries.
  DataBase::Parse<Ore>(R"([{"id":""}, {"id":0}, {"id":5,"metal":"2"}])");
  EXPECT_EQ(DataBase::GetIds<Ore>(), std::vector{5});
  EXPECT_EQ(DataBase::Get<Ore>(5)->metal, Metal::lead);
  EXPECT_EQ(DataBase::GetValues<Ore>(DataBase::TYPE_BY::KEY).size(), 2u);

  DataBase::Parse<Ore>(R"([{"id":""}])");
  EXPECT_TRUE(TakeError("Static - Ore이 비어있습니다."));
}

}  // namespace
