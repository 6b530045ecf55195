/*
 * Builds the pieces that the waiters' and experts' screens have in common: grid, card, portrait,
 * duty button, detail lines and level panel. The Build functions make nodes and return references
 * or pointers to what is on them, while the Dress functions wire a component that the caller has
 * already added. That split lets the templates in the header add a derived type and still share
 * the wiring here.
 */
#include "characters/staff/staff_parts_view.h"

#include "characters/effect_detail_panel.h"

using namespace kit;

namespace {

/// Tall enough that a name of two lines clears the tag over the card's foot.
constexpr Vec2 kCardSize{288, 484};
// Measures the bar as well as the level text and ready mark above it, so all three move together
// when it changes.
constexpr float kLevelWidth = 440;
constexpr Color kUnknownTint{0, 0, 0, 0.7f};

StaffPortrait& BuildPortrait(Node& parent, const Spot& spot, float badgeSide) {
  Image& card = Picture(parent, "Portrait", spot, "ui/grade_c_bg");
  Node& node = card.GetNode();
  auto& portrait = node.Add<StaffPortrait>();
  portrait.bgImg = &card;
  portrait.darkTint = kUnknownTint;
  portrait.thumImg = &Picture(node, "Thum", Fill({4, 0, 4, 10}));
  // The offset grows with the badge, so that it sits alike at both sizes: a side of 76 gives 22.8
  // each way, and the window's 300 / 2.8, about 107, gives about 32.
  const Vec2 inset = Vec2(1, -1) * badgeSide * 0.3f;
  portrait.badgeImg = &Picture(node, "Badge", On(Anchor::topLeft, inset, Vec2(badgeSide)));
  return portrait;
}

}  // namespace

// The grid's cells take the same size as the cards from `BuildStaffCard`, so the two must keep
// sharing `kCardSize`.
Scroller BuildStaffGrid(Node& pages, std::string name) {
  return ScrollGrid(pages, std::move(name), Fill(), kCardSize);
}

StaffCard BuildStaffCard(Node& grid, std::string name) {
  Node& node = Card(grid, std::move(name), Size(kCardSize.x, kCardSize.y));
  // Heights are planned from the card's top: the portrait spans 20 to 248 and the name 250 to 330.
  // The foot, 84 high and 22 above the bottom edge of 484, begins at 378.
  StaffPortrait& portrait = BuildPortrait(node, At(Anchor::top, {0, -20}, {244, 228}), 76);
  Label& level = Text(portrait.GetNode(), "Level", At(Anchor::bottomRight, {-12, 8}, {110, 48}),
                      Right(Outlined(34)));
  Label& title = Text(node, "Name", At(Anchor::top, {0, -250}, {260, 80}), Inked(30));
  // The button goes on the card's own node, so the whole card takes the tap.
  return {node, node.Add<Button>(), portrait, title, level, Dot(portrait.GetNode())};
}

void DressDutyButton(DutyBtn& duty, const Btn& look) {
  // Bound through the base class, yet the call is virtual, so a tap reaches the derived button's
  // own `OnClickedBtn`.
  look.Calls(duty, &DutyBtn::OnClickedBtn);
  duty.btnBgImg = &look.face;
  duty.stateText = &look.label;
  Node& disc =
      Picture(look.node, "Check", On(Anchor::topLeft, {10, -4}, {52, 52}), "ui/pill").GetNode();
  Picture(disc, "Mark", Fill(8), "icons/check");
  duty.usingCheckObj = &disc;
  duty.setUpSprite = Face(Tone::green);
  duty.unsetUpSprite = Face(Tone::grey);
}

StaffPortrait& BuildWindowPortrait(Node& body, float side) {
  return BuildPortrait(body, Square(side), side / 2.8f);
}

// Makes a fixed number of lines up front for the caller to fill. The nodes own the panels, and the
// vector only points at them.
std::vector<EffectDetailPanel*> BuildDetailLines(Node& body, int count) {
  Node& stack = Stack(body, "Details", kDialogWidth, 4);
  std::vector<EffectDetailPanel*> panels;
  for (int i = 0; i < count; ++i) {
    const Stat line = StatLine(stack, "Line", Size(kDialogWidth - 64, 56));
    auto& panel = line.node.Add<EffectDetailPanel>();
    panel.titleText = &line.title;
    panel.contentsText = &line.value.SetStyle(kNowAndNext);
    panels.push_back(&panel);
  }
  return panels;
}

void DressLevelPanel(StaffLevelPanel& panel) {
  Node& node = panel.GetNode();
  panel.lvText =
      &Text(node, "Level", At(Anchor::topLeft, {8, -8}, {kLevelWidth - 80, 60}), Left(kBody));
  const Bar bar = ProgressBar(node, "Progress", At(Anchor::bottomLeft, {0, 10}, {kLevelWidth, 52}));
  panel.barImg = &bar.fill;
  panel.stateText = &bar.text;
  // Starts at 372 and is 64 wide, so it ends at 436, inside the bar's 440. The level text ends at
  // 368, just short of it.
  const Spot overBar = At(Anchor::topLeft, {kLevelWidth - 68, -6}, {64, 64});
  panel.ableToLvUpObj = &Picture(node, "Ready", overBar, "icons/level_up").GetNode();
  Pulse(*panel.ableToLvUpObj, 0.12f);
}

// Sets both faces but shows neither; the button keeps the look it was built with until
// `SetAbleToLvUp` is first called.
void DressLvUpButton(StaffLvUpBtn& lvUp, const Btn& look) {
  look.Calls(lvUp, &StaffLvUpBtn::OnClickedBtn);
  lvUp.btnImg = &look.face;
  lvUp.activeSprite = Face(Tone::green);
  lvUp.inactiveSprite = Face(Tone::grey);
}
