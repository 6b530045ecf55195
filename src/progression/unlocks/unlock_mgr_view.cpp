/*
 * Builds the announcement canvas with one panel for each UnlockType and connects it to its
 * manager. FillPanel adds every panel to the canvas's list, which is where OpenUnlock looks for
 * the kind it has to show.
 */
#include "core/hud/game_screen_view.h"
#include "progression/unlocks/unlock_mgr.h"
#include "ui_kit/kit.h"

using namespace kit;

namespace {

void FillPanel(UnlockBasePanel& panel, UnlockCanvas& canvas) {
  // The title's text key comes from the kind: chair gives "unlock_title_chair".
  const Frame frame = Dialog(panel.GetNode(), "unlock_title_" + NameOf(panel.unlockType), 700);
  frame.ClosedBy(canvas, &UnlockCanvas::ClickedClose);
  Node& stage = Box(frame.body, "Picture", Square(440));
  Rays(stage, "Rays", Square(560));
  panel.thumImg = &Picture(stage, "Thum", Square(340));
  Bob(panel.thumImg->GetNode(), 8);
  panel.nameText = &Paragraph(frame.body, "Name", 700, kHeading);
  TextButton(frame.body, "UnlockOkBtn", kButtonSize, Tone::green, "word_ok")
      .Calls(canvas, &UnlockCanvas::ClickedClose);
  canvas.unlockBasePanels.push_back(&panel);
}

}  // namespace

void BuildUnlockAnnouncements(Node& scene) {
  auto& mgr = scene.AddChild("UnlockMgr").Add<UnlockMgr>();
  auto& canvas = BuildGameScreen<UnlockCanvas>(scene, "UnlockCanvas", Layer::announcement);
  Node& screen = canvas.GetNode();
  // UnlockMgr::Awake reaches the canvas through this pointer, so it must be set before the manager
  // wakes.
  mgr.unlockCanvas = &canvas;

  UnlockChairPanel* chair = nullptr;
  for (const UnlockType type : EnumValues<UnlockType>()) {
    Node& node = Box(screen, NameOf(type));
    if (type == UnlockType::chair) {
      chair = &node.Add<UnlockChairPanel>();
      FillPanel(*chair, canvas);
      // Set once here, since UnlockChairPanel::SetData ignores the sprite it is given.
      chair->thumImg->SetSprite("furniture/table_berry_chair");
    } else {
      FillPanel(node.Add<UnlockBasePanel>(type), canvas);
    }
  }
  // The confetti hangs on the screen, not on the chair's node; UnlockChairPanel::ActivePanel plays
  // it.
  chair->effect = &Confetti(screen);
}
