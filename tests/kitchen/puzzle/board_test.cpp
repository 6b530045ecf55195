/*
 * Checks the puzzle board, a square of 7 by 7 cells with x running right and y running down. Start
 * or Enter opens a puzzle, Lay sets the pieces from short text rows, and TapCell or a script plays
 * a move, after which the tests look at turns, stock, piece objects and saved cells. A move in
 * progress is marked by startMatch. The last test goes through screen heights and kinds of puzzle,
 * and measures cells and panels in screen pixels.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/ui_queries.h"
#include "kitchen/puzzle/puzzle_test.h"
#include "playtest/hand.h"

namespace {

using PuzzleBoard = PuzzleTest;

TEST_F(PuzzleBoard, ATapCollectsItsGroupOrItsArea) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    Vector2Int tap;
    int collected;
  };
  // Blasts are clipped at the edge: a bomb covers 3 by 3, so 2 by 2 in the corner, and a big bomb
  // 5 by 5, so 4 by 4 from cell (1, 1). Row and column share a cell, 7 + 7 - 1 = 13. Two
  // neighbouring bombs overlap and cover 4 by 3 = 12.
  const Case cases[] = {
      {"a lone piece", {"0"}, {0, 0}, 1},
      {"an L, without its diagonal neighbour", {"0", "0", "000", "...0"}, {2, 2}, 5},
      {"no special joins a group", {"0b0"}, {0, 0}, 1},
      {"a bomb in the corner", {"b"}, {0, 0}, 4},
      {"a big bomb near it", {"", ".B"}, {1, 1}, 16},
      {"a row sets off a column", {"", "-..|"}, {0, 1}, 13},
      {"two bombs set each other off once", {"", ".bb"}, {1, 1}, 12},
      {"an ad piece takes only itself", {"+0"}, {0, 0}, 1},
  };
  Start();
  for (const Case& c : cases) {
    Lay(c.rows);
    // Each count starts afresh, though no tap has come between.
    EXPECT_EQ(At(c.tap.x, c.tap.y).CheckMatches(), c.collected) << c.what;
  }
}

TEST_F(PuzzleBoard, PiecesFallIntoTheHolesAndTheSameObjectsRefillTheTop) {
  Start();
  // Ones and twos alternate above the three zeros, so the tap takes just the zeros and each of the
  // four pieces above drops by three cells.
  Lay({"..1", "..2", "..1", "..2", "..0", "..0", "..0"});
  const std::vector<Item*> above = {&At(2, 0), &At(2, 1), &At(2, 2), &At(2, 3)};
  TapCell(2, 5);

  EXPECT_EQ(Turns(), 29);
  EXPECT_EQ(Stock("ing_milk"), 3);
  Play("expect Counter0/CountText 3\n expect Turns/CountText 29");
  // Compares addresses, so the pieces themselves must have moved, not copies of their data. The 49
  // pooled objects below show that the refill created no new ones.
  EXPECT_THAT(above, testing::ElementsAre(&At(2, 3), &At(2, 4), &At(2, 5), &At(2, 6)));
  EXPECT_EQ(Puzzle().itemMgr->poolingItemList.All().size(), 49u);
  for (const Item* item : Puzzle().itemMgr->items) {
    ASSERT_TRUE(item);
    const Vec2 cell = Puzzle().fieldMgr->GetSquare(item->pos)->GetWorldPosition();
    EXPECT_LT(Distance(item->GetNode().Position(), cell), 0.001f);
  }
}

TEST_F(PuzzleBoard, EachPuzzleKeepsItsBoardStockAndTurnsOverARestart) {
  Start();
  Lay({"....+", "", "00"});
  TapCell(0, 2);
  // Cell (6, 6) is entry 6 * 7 + 6 = 48 of the board list; the saved cell 5_6 changed below is 6 *
  // 7 + 5 = 47.
  At(6, 6).SetItemData(ItemType::bomb, nullptr);
  std::vector<std::string> board = Board();
  Leave();
  Enter(MatchGameType::match_fruit);
  // The turn spent in the baking puzzle is not missing here, as each puzzle has its own count.
  EXPECT_EQ(Turns(), 30);
  Play("kill\n set INGREDIENT_ITEM_IDX_match_baking_5_6 text ingredient/ing_lemon");
  Start();

  EXPECT_EQ(Turns(), 29);
  EXPECT_EQ(Stock("ing_milk"), 2);
  // The bomb, and the ingredient that this puzzle does not yield, come back as random ones.
  for (const int cell : {47, 48}) {
    EXPECT_THAT(Board()[cell], testing::StartsWith("ingredient/"));
    EXPECT_NE(Board()[cell], "ingredient/ing_lemon");
    // Random pieces cannot be predicted, so these two cells are copied over and the comparison
    // covers the other 47.
    board[cell] = Board()[cell];
  }
  EXPECT_EQ(Board(), board);
  EXPECT_EQ(At(4, 0).itemType, ItemType::ad_add_turn);
}

TEST_F(PuzzleBoard, SpecialsKeepComingButNeverMoreThanTwoOrTwoAlike) {
  Start();
  ItemMgr& pieces = *Puzzle().itemMgr;
  Lay({"+"});
  // Entering again with a special on the board must neither use up nor loosen the limit that the
  // refills below are held to.
  for (int entry = 0; entry < 3; ++entry) pieces.StartMatchGame(MatchGameType::match_baking);

  std::map<ItemType, int> seen;
  for (int refill = 0; refill < 150; ++refill) {
    // Runs over a copy, so the list may change while its pieces are destroyed.
    for (Item* item : std::vector(pieces.items)) item->DestroyItemStart();
    pieces.GenItems(false, {0, 1, 2, 3, 4, 5, 6});
    std::vector<ItemType> specials;
    for (const Item* item : pieces.items) {
      if (item->IsSpeicalItem()) specials.push_back(item->itemType);
    }
    ASSERT_LE(specials.size(), 2u);
    ASSERT_FALSE(specials.size() == 2 && specials[0] == specials[1]);
    for (const ItemType type : specials) ++seen[type];
  }
  // Over 150 refills each of the six special kinds has to turn up at least once.
  EXPECT_EQ(seen.size(), 6u);
}

TEST_F(PuzzleBoard, OnlyAPressAndReleaseOnOnePieceIsATap) {
  Start();
  Lay({});
  // The pointer is let go 126 pixels to the right of where it went down, so no turn is spent.
  Play("drag Square_0_0 126 0");
  EXPECT_EQ(Turns(), 30);

  // The piece pressed above is not remembered for a press that began on the UI or in a fall.
  const Vec2 piece = ScreenRectOf(At(0, 0).GetNode()).Center();
  // Stands for a fall in progress: the press arrives while moves are blocked, the release after
  // they are allowed again.
  Puzzle().startMatch = true;
  Input::Instance().QueuePress(piece);
  Step(2);
  Puzzle().startMatch = false;
  Input::Instance().QueueRelease(piece);
  Step(2);
  EXPECT_EQ(Turns(), 30);
}

TEST_F(PuzzleBoard, LeavingInTheMiddleOfTheLastTapLeavesNothingBehind) {
  Start();
  SetTurns(1);
  Lay({"", "", "", "", "", "", "0000000"});
  Play("tap Square_0_6");
  // The collection has to be still running when the area changes, or nothing would be interrupted.
  ASSERT_TRUE(Puzzle().startMatch);
  AreaMgr::Instance()->SwitchArea(AreaType::bakery);
  Play("wait 2\n expect-no IngredientIcon\n skip 1200");
  EXPECT_FALSE(Scenes::Root().Find("PuzzleResultsCanvas")->IsActive());

  Enter();
  EXPECT_THAT(Board(), testing::Not(testing::Contains("hole")));
  TapCell(3, 3);
  // The last turn was spent before leaving, and a tap without turns must not take the count below
  // 0.
  EXPECT_EQ(Turns(), 0);
}

TEST_F(PuzzleBoard, OnEveryScreenACellIsATouchTargetAndNothingLiesOverTheBoard) {
  constexpr float kTouchTarget = 96;
  const MatchGameType kinds[] = {MatchGameType::match_baking, MatchGameType::match_fruit,
                                 MatchGameType::match_coffee, MatchGameType::e_halloween,
                                 MatchGameType::e_christmas};
  for (const int height : {1920, 2400, 1440, 1800}) {
    // Screen options take effect at a restart, so the game starts again for each height.
    Options().screenHeight = height;
    Restart();
    Play("ads reward\n start-settled");
    for (const MatchGameType kind : kinds) {
      SCOPED_TRACE(fmt::format("{} at 1080x{}", NameOf(kind), height));
      Enter(kind);
      const Camera& camera = *Camera::Main();
      const auto onScreen = [&camera](int x, int y) {
        return camera.WorldToScreenPoint(Puzzle().fieldMgr->GetSquare({x, y})->GetWorldPosition());
      };
      EXPECT_GE(onScreen(1, 0).x - onScreen(0, 0).x, kTouchTarget);
      // Screen y grows upwards while rows count downwards, so row 0 has the larger value.
      EXPECT_GE(onScreen(0, 0).y - onScreen(0, 1).y, kTouchTarget);

      // A press anywhere in the middle 96 pixels of a cell takes its piece, and no button's.
      const float reach = kTouchTarget / 2 - 0.1f;
      for (const Item* item : Puzzle().itemMgr->items) {
        const Vec2 middle = onScreen(item->pos.x, item->pos.y);
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
          const Vec2 press = middle + corner * reach;
          const Collider* hit = Collider::FirstAt(camera.ScreenToWorldPoint(press), Item::kTag);
          ASSERT_TRUE(hit && &hit->GetNode() == &item->GetNode()) << item->GetNode().Name();
          ASSERT_EQ(TopTargetAt(press), nullptr) << item->GetNode().Name();
        }
      }

      // The tray lies on the screen, clear of the panels and of every button.
      const Node& trayNode = *Puzzle().GetNode().Find("Tray");
      // The corners are taken in the tray's own space, so its scale and position are included when
      // they are turned into pixels.
      const Vec2 half = *trayNode.Get<SpriteRenderer>()->size / 2.0f;
      const Rect tray = Rect::FromCorners(camera.WorldToScreenPoint(trayNode.ToWorld(-half)),
                                          camera.WorldToScreenPoint(trayNode.ToWorld(half)));
      const Rect screen = Rect::FromCorners({0, 0}, Screen::Size());
      // The overlap with the screen equals the tray itself just when no part of it sticks out.
      EXPECT_EQ(screen.Intersection(tray), tray);
      for (const char* panel : {"TurnPanel", "RecipePanel", "Counters"}) {
        for (const Node* shown : playtest::FindShown(panel)) {
          EXPECT_FALSE(ScreenRectOf(*shown).Overlaps(tray)) << panel;
        }
      }
      for (const VisibleUi& tappable : VisibleTappables()) {
        EXPECT_FALSE(tappable.rect.Overlaps(tray)) << tappable.node->Name();
      }
      Leave();
    }
  }
}

}  // namespace
