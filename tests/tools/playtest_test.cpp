/*
 * Runs short scripts against the playtest commands and checks their results, their exact failure
 * texts and what they do to the game. Most tests go through Play, which throws on failure, or
 * through FailureOf, which hands the failure back as text. The tap tests build a small canvas of
 * their own, and the last test lets autoplay loose on the real game with one table emptied.
 */
#include <gmock/gmock.h>

#include "engine/base/clocks.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "kitchen/puzzle/match_game_catalogue.h"
#include "playtest/command.h"
#include "support/game_test.h"
#include "world/areas/area_mgr.h"

namespace {

class PlaytestTest : public GameTest {
 protected:
  // Gives "passed" when the script has no failure; "a.play" is the file name that the messages
  // then begin with.
  std::string FailureOf(const std::string& script) {
    std::istringstream lines(script);
    return playtest::RunScript(session, lines, "a.play").value_or("passed");
  }
};

TEST_F(PlaytestTest, ABadLineGivesItsFileLineAndReason) {
  const std::pair<const char*, const char*> cases[] = {
      {"# note\n\ndance", "a.play:3: unknown command \"dance\""},
      {"wait", "a.play:1: SECONDS is missing; usage: wait SECONDS"},
      {"wait 1 2", "a.play:1: too many words; usage: wait SECONDS"},
      {"wait nan", "a.play:1: \"nan\" is not a number"},
      {"wait -1", "a.play:1: -1 is below zero"},
      {"get \"a b", "a.play:1: a quote is not closed"},
      {"set a int 3000000000", "a.play:1: \"3000000000\" is no int"},
      {"clock 02/30/2025 10:00:00", "a.play:1: \"02/30/2025 10:00:00\" is no date and time"},
      {"set a int 1\nexpect-key a 2", "a.play:2: a is 1, not 2"},
      {"quit", "a.play:1: the app is not running"},
  };
  for (const auto& [script, failure] : cases) EXPECT_EQ(FailureOf(script), failure);
}

TEST_F(PlaytestTest, ValuesAndTheClockCarryOverARestart) {
  // A # inside quotes is text, and its two spaces are kept; outside quotes it starts a comment.
  // The clock gains 58.5 + 2 = 60.5 s from 23:59:00, which reads as midnight of the new year.
  Play(R"(set "a key" text {"k": "#1  two"}
          set flag bool true  # a comment
          set share float 0.1
          clock 12/31/2025 23:59:00
          skip 58.5
          wait 2)");
  Restart();
  EXPECT_EQ(DeviceClock::Now().ToString(), "01/01/2026 00:00:00");
  EXPECT_EQ(Play("get \"a key\"\nget flag\nget share\nget other\nexpect-key share 0.10"),
            "a key={\"k\": \"#1  two\"}\nflag=true\nshare=0.1\nother absent\n");
}

TEST_F(PlaytestTest, ALoggedErrorStopsTheScriptUnlessAllowed) {
  const Action burn = [] { Log::Error("burnt"); };
  // Posted, not called, so that the error is logged while the script waits.
  Runtime::Current().Post(burn);
  EXPECT_EQ(FailureOf("wait 1"), "a.play:1: the game logged an error: burnt");
  Runtime::Current().Post(burn);
  EXPECT_EQ(FailureOf("allow-errors\nwait 1"), "passed");
}

TEST_F(PlaytestTest, TapsReachOnlyWhatAPlayerCould) {
  Node& canvas = AddCanvas(Scenes::Root(), "Shop");
  std::string taps;
  for (const char letter : {'a', 'b'}) {
    // Both buttons share one name, so a script tells them apart by "@2"; the letters record which
    // one was pressed.
    Node& node = AddRect(canvas, "BuyBtn")
                     .At(Anchor::center, {0, letter == 'a' ? 200 : -200})
                     .SetSize({200, 100})
                     .GetNode();
    node.Add<Button>([&taps, letter] { taps += letter; });
    AddRect(node, "Text").Add<Label>("<color=#ff0000>Buy it");
  }
  Play("tap Shop/BuyBtn 2\ntap BuyBtn@2\nexpect BuyBtn \"Buy it\"\nexpect-no BuyBtn@3");
  EXPECT_EQ(taps, "aab");
  // The upper button's centre is at 540, 960 + 200; less half its size, that is 440, 1110. The
  // listing shows the raw label with its colour tag, while "expect" matched the text without it.
  EXPECT_THAT(Play("ui"), testing::HasSubstr("Shop/BuyBtn [440 1110 200 100] \"<color"));
  EXPECT_THAT(FailureOf("expect BuyBtn Sell"), testing::EndsWith("not \"Sell\""));

  // Added last, so it lies in front of both buttons and takes their taps.
  AddRect(canvas, "Veil").Add<Button>();
  EXPECT_THAT(FailureOf("tap BuyBtn"), testing::ContainsRegex("BuyBtn is covered by .*Shop/Veil"));
  canvas.SetActive(false);
  EXPECT_EQ(FailureOf("tap BuyBtn"), "a.play:1: BuyBtn is hidden");
  EXPECT_EQ(FailureOf("until BuyBtn 2"), "a.play:1: BuyBtn did not show within 2 s");
  // The failed taps pressed nothing.
  EXPECT_EQ(taps, "aab");
}

}  // namespace

TEST_F(PlaytestTest, AutoplayPassesByAPuzzleThatHasNoRow) {
  Options().replacedResources["Json/MatchGameData"] = "[]";
  Restart();
  // Called for its side effect: reading the empty table logs an error for each puzzle type. The
  // loop takes them all, or they would fail the test.
  MatchGameLoader::Instance();
  for (const MatchGameType type : EnumValues<MatchGameType>()) {
    if (type != MatchGameType::count) {
      EXPECT_TRUE(TakeError(NameOf(type)));
    }
  }
  Play("set tc_udg int 5000000\nstart-settled\nautoplay 120");
  EXPECT_NE(AreaMgr::Instance()->curAreaType, AreaType::match_game);
}
