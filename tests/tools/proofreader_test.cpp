/*
 * Builds one small faulty screen per case and checks that the proofreader names that fault and no
 * other. The same screen is then covered by a backdrop, after which nothing may be reported.
 */
#include "playtest/proofreader.h"

#include "engine/scene/scenes.h"
#include "support/game_test.h"
#include "ui_kit/kit.h"

using namespace kit;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using ProofreaderTest = GameTest;

TEST_F(ProofreaderTest, FindsEachKindOfFaultUnlessAWindowCoversIt) {
  using Build = void (*)(Node&);
  // Each text is a part of the expected message. Since exactly one report is allowed, a build must
  // be right in every other way, such as a label roomy enough for its words.
  const std::pair<const char*, Build> cases[] = {
      {"does not fit", [](Node& n) { Text(n, "A", Size(80, 40)).SetText("far too many words"); }},
      {"is too small", [](Node& n) { Text(n, "A", Size(400, 80), Inked(20)).SetText("tiny"); }},
      {"lacks a glyph", [](Node& n) { Text(n, "A", Size(400, 80)).SetText("\U0010FFF0"); }},
      {"raw key", [](Node& n) { Text(n, "A", Size(400, 80)).SetText("word_ok"); }},
      {"placeholder", [](Node& n) { Text(n, "A", Size(400, 80)).SetText("Buy {0}"); }},
      {"is empty", [](Node& n) { Text(n, "Title", Size(400, 80)); }},
      {"has no picture", [](Node& n) { Picture(n, "A", Square(100)); }},
      {"is blank", [](Node& n) { TextButton(n, "A", kButtonSize, Tone::green); }},
      {"too small to tap", [](Node& n) { TapArea(n, "A", Square(60)); }},
      {"off the screen",
       [](Node& n) {
         // Sits on the left edge with no offset, so a part of it hangs outside.
         TapArea(n, "A", On(Anchor::left, {0, 0}, {100, 100}));
       }},
      {"lies on",
       [](Node& n) {
         // Two areas on one spot: the larger one, added second, covers the smaller.
         TapArea(n, "A", Square(100));
         TapArea(n, "B", Square(200));
       }},
  };
  for (const auto& [fault, build] : cases) {
    Node& screen = Overlay(Scenes::PersistentRoot(), "Screen", Layer::screen);
    build(screen);
    Step();
    EXPECT_THAT(playtest::ProofreadScreen(), ElementsAre(HasSubstr(fault)));
    Backdrop(screen);
    EXPECT_THAT(playtest::ProofreadScreen(), IsEmpty()) << fault;
    // The screens stay in the scene, so each is hidden before the next case, which would otherwise
    // report the old fault too.
    screen.SetActive(false);
  }
}
