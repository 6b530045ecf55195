/*
 * Moves the age picker by drags, buttons and flings, and compares the row seen at the marker with
 * the value that Choose() yields. The fixture's constructor plays up to the open picker, so each
 * test starts there. UnderMarker() only looks, while Chosen() calls Choose(), which also ends a
 * running fling; the order of the two calls therefore matters.
 */
#include "engine/scene/scenes.h"
#include "engine/ui/rect_transform.h"
#include "services/age_check/age_slot_controller.h"
#include "support/game_test.h"

namespace {

class AgePickerTest : public GameTest {
 protected:
  AgePickerTest() { Play("launch\nuntil TouchToStart\ntap TouchToStart\nwait 0.5"); }

  static AgeSlotController& Picker() { return *Scenes::Root().FindInChildren<AgeSlotController>(); }
  static std::string Chosen() { return Picker().dataList[Picker().Choose()]; }

  /// What the player sees: the text of the row that lies squarely on the marker.
  static std::string UnderMarker() {
    // Compares screen positions and allows half a unit. If the list rests between rows, the
    // fallback text matches no year and the test fails.
    const float marker = Scenes::Root().Find("Marker")->Position().y;
    for (const AgeSlotCellView* cell : Picker().cellViews) {
      const Rect rect = RectTransform::Of(cell->GetNode()).ScreenRect();
      if (std::abs(rect.Center().y - marker) < 0.5f) return cell->value;
    }
    return "between rows";
  }
};

TEST_F(AgePickerTest, SettlesOnTheRowThatOkUses) {
  // Moves build on each other, and the distances fit rows of about 100 units: 40 springs back, 70
  // goes on one row, 1230 goes twelve, from 2025 to 2013. The list is a ring, so going back 14
  // rows passes "----" and ends on 1926.
  const std::pair<const char*, const char*> moves[] = {
      {"drag Years 0 40", "----"},    {"drag Years 0 70", "2025"}, {"drag Years 0 1230", "2013"},
      {"drag Years 0 -1390", "1926"}, {"tap DownBtn", "----"},     {"tap UpBtn 3", "1928"},
      {"drag Years 0 10400", "----"},
  };
  for (const auto& [move, year] : moves) {
    Play(fmt::format("{}\nwait 0.5", move));
    // Looks at the screen before Choose() runs, so a correction made by choosing can't hide a
    // badly settled list.
    EXPECT_EQ(UnderMarker(), year) << move;
    EXPECT_EQ(Chosen(), year) << move;
  }
}

TEST_F(AgePickerTest, AFlingEndsOnARowAlsoWhenOkCutsItShort) {
  Play("fling Years 0 400\nwait 5");
  const std::string first = UnderMarker();
  EXPECT_EQ(Chosen(), first);

  Play("fling Years 0 400\nwait 0.1");
  // Taken 0.1 seconds into the fling. The row caught here must still be under the marker a second
  // later, so choosing has to stop the movement for good.
  const std::string caught = Chosen();
  Play("wait 1");
  EXPECT_NE(caught, first);
  EXPECT_EQ(UnderMarker(), caught);
}

}  // namespace
