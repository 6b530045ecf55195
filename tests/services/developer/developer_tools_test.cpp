/*
 * Tries the tools of the developer panel by tapping their buttons and comparing game state before
 * and after. OpenPanel() switches the developer option on, restarts and opens the panel, so
 * calling it again also gives a fresh game with newly replaced resources. State is read from the
 * loaders, the scene or the saved text, depending on whether a tool should change memory, the
 * picture or the save.
 */
#include "characters/customers/customer_catalogue.h"
#include "characters/customers/customer_mgr.h"
#include "characters/rude/rude_customer_catalogue.h"
#include "core/player/user_ingredient_loader.h"
#include "core/player/user_match_game_loader.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "kitchen/puzzle/match_game_catalogue.h"
#include "services/ads/ads_helper.h"
#include "services/developer/bezier_curve.h"
#include "support/game_test.h"

namespace {

class DeveloperToolsTest : public GameTest {
 protected:
  // The option is set before the restart so that the new run is built with the panel. References
  // into the old run must not be used after this call.
  void OpenPanel() {
    Options().developer = true;
    Restart();
    Play("start-settled\ntap DevBtn");
  }
  static int Plays(MatchGameType type) {
    return UserMatchGameLoader::Instance().GetUserMatchGameState(type).count;
  }
};

TEST_F(DeveloperToolsTest, AReleaseBuildShowsNone) {
  Play("start-settled\nexpect-no DevBtn\nexpect-no RestoreUIBtn\nexpect-no MiniGameTestCanvas");
}

TEST_F(DeveloperToolsTest, PlaysAreAddedOnlyWhereTheyCanBeUsedAndIngredientsAreNotSaved) {
  OpenPanel();
  const int coffee = Plays(MatchGameType::match_coffee);
  const int seasonal = Plays(MatchGameType::e_halloween);
  Play("tap PlaysBtn");
  // The coffee game must gain nothing, while the seasonal one gains exactly its own maxCount.
  EXPECT_EQ(Plays(MatchGameType::match_coffee), coffee);
  EXPECT_EQ(Plays(MatchGameType::e_halloween) - seasonal,
            MatchGameLoader::Instance().GetMatchGameData(MatchGameType::e_halloween)->maxCount);

  // A reference, so the count read after the tap is the live one; stock keeps a copy of the old
  // value for comparison.
  const UserIngredientState& flour =
      UserIngredientLoader::Instance().GetUserIngredientState("flour");
  const int stock = flour.count;
  const std::string saved = Play("get tc_uings");
  Play("tap IngredientBtn");
  EXPECT_EQ(flour.count, stock + 100);
  // The 100 extra units exist in memory alone: the saved text is unchanged after the tap.
  EXPECT_EQ(Play("get tc_uings"), saved);
}

TEST_F(DeveloperToolsTest, TheRandomInviteNeedsACustomerToDraw) {
  OpenPanel();
  Play("tap AnyGuestBtn");
  EXPECT_EQ(CustomerMgr::Instance()->curCustomers.size(), 1u);

  // With an empty customer table there is nobody to draw, and the tap must leave the list empty
  // instead of failing.
  Options().replacedResources["Json/CustomerData"] = "[]";
  OpenPanel();
  Play("tap AnyGuestBtn");
  EXPECT_TRUE(CustomerMgr::Instance()->curCustomers.empty());
}

TEST_F(DeveloperToolsTest, TheAdSkipRewardsWithoutAnAd) {
  OpenPanel();
  // DevBtn is tapped a second time to reach AdInviteBtn after the skip was switched on. The invite
  // then takes effect although no ad was displayed.
  Play(
      "tap NoAdsBtn\ntap DevBtn\ntap AdInviteBtn\nuntil-tappable YesBtn\ntap YesBtn\nuntil "
      "AdInviteEffect 1");
  EXPECT_TRUE(Events("ads", "displayed").empty());
}

TEST_F(DeveloperToolsTest, TheSheetGoesOnFromKindToKindAndItsPosesWrap) {
  OpenPanel();
  Play("tap SheetBtn\nwait 0.1");
  const auto& customers = CustomerLoader::Instance().GetCustomerDatas();
  const auto& rude = RudeCustomerLoader::Instance().GetRudeCustomerDatas().front();
  const Node& firstRude = *Scenes::Root().Find(rude.key);
  // The sheet has rows of four, so the entry four places earlier is directly above. With 10
  // customers the first rude one has index 10 and sits below index 6, which shows that it
  // continues the row.
  const Node& above = *Scenes::Root().Find(customers[customers.size() - 4].key);
  EXPECT_EQ(firstRude.Position().x, above.Position().x);
  EXPECT_LT(firstRude.Position().y, above.Position().y);

  // After the same three taps the customer is back at idle while the rude one shows touched, so
  // each kind wraps by its own set of poses.
  Play("tap ChangeAnimBtn 3");
  EXPECT_NE(above.Get<SpriteRenderer>()->sprite.Path().find("/idle"), std::string::npos);
  EXPECT_NE(firstRude.Get<SpriteRenderer>()->sprite.Path().find("/touched"), std::string::npos);
}

TEST_F(DeveloperToolsTest, TheKeyRChangesTheCurveBetweenItsEnds) {
  OpenPanel();
  Play("tap BezierBtn\nwait 0.1");
  const BezierTest& curve = *Scenes::Root().FindInChildren<BezierTest>();
  const Vec3 middle = curve.BezierPos(0.5f);
  EXPECT_EQ(middle, Vec3(0, -1.375f, 0));
  Play("key r\nwait 0.1");
  EXPECT_NE(curve.BezierPos(0.5f), middle);
  // Values outside 0 to 1 are held at the ends: -1 gives the start and 2 the finish. Both stay put
  // while the key changes the middle.
  EXPECT_EQ(curve.BezierPos(-1), Vec3(-10, -10, 0));
  // Allows a tiny distance because the end point is computed in floating point and may be off by
  // rounding.
  EXPECT_LT(glm::distance(curve.BezierPos(2), Vec3(10, 5, 0)), 1e-4f);
}

}  // namespace
