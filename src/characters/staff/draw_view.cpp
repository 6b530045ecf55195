/*
 * Builds the three views of the waiter draw: the page within the staff screen, the window with the
 * drawn waiter, and the table of odds. Each builder lays out the widgets, stores pointers to them
 * in the component that will fill them, and returns that component for the caller to link up.
 * Clicks go to methods of these components, and the buttons that cost crystals are given a test
 * that greys them while the price cannot be paid.
 */
#include "characters/employees/employee_catalogue.h"
#include "characters/staff/draw_odds.h"
#include "characters/staff/staff_parts_view.h"
#include "characters/staff/waiter_draw.h"
#include "engine/graphics/particle_system.h"
#include "world/effects/effect.h"

using namespace kit;

namespace {

// Sets the order of the rows in the table of odds. A grade left out here would get no row.
constexpr EmployeeGradeType kBestFirst[] = {EmployeeGradeType::SS, EmployeeGradeType::S,
                                            EmployeeGradeType::A, EmployeeGradeType::B,
                                            EmployeeGradeType::C};
constexpr float kOddsWidth = 680;
// The heading and the rows share these spots and one width, which keeps the columns aligned.
// Measured from the centre, they cover -110 to 110 and 110 to 330, just within the half width of
// 340.
const Spot kOddsNow = On(Anchor::center, {0, 0}, {220, 70});
const Spot kOddsNext = On(Anchor::center, {220, 0}, {220, 70});

/// A waiter of each grade lines up, the rarest in the middle and in front.
void BuildLineUp(Node& page) {
  struct Place {
    EmployeeGradeType grade;
    Vec2 from;  ///< Fractions of the stage, whose height varies with the screen.
    Vec2 to;
  };
  using enum EmployeeGradeType;
  // The order matters, since later figures are drawn over earlier ones. SS covers 0.25 to 0.75 of
  // the width and so overlaps A, which ends at 0.36, and S, which begins at 0.64. It therefore
  // comes last.
  constexpr Place kPlaces[] = {{C, {0.14f, 0.56f}, {0.48f, 0.96f}},
                               {B, {0.52f, 0.56f}, {0.86f, 0.96f}},
                               {A, {0, 0.16f}, {0.36f, 0.62f}},
                               {S, {0.64f, 0.16f}, {1, 0.62f}},
                               {SS, {0.25f, 0.04f}, {0.75f, 0.66f}}};

  Node& stage = Inset(page, "LineUp", Fill({0, 8, 0, 450}), kPeach);
  Rays(stage, "Rays", Fill(8));
  const auto& waiters = EmployeeLoader::Instance().GetEmployeeDatas();
  for (const Place& place : kPlaces) {
    const EmployeeData* waiter = FindRow(waiters, &EmployeeData::gradeType, place.grade);
    // A grade that no waiter has leaves its place empty, and the others keep theirs.
    if (!waiter) continue;
    Picture(stage, "Figure", {.anchorMin = place.from, .anchorMax = place.to}, waiter->thum);
  }
}

EmployChanceLvPanel& BuildDrawLevel(Node& page) {
  Node& row = Inset(page, "DrawLevel", Dock(Edge::bottom, 136, {0, 0, 0, 170}));
  auto& panel = row.Add<EmployChanceLvPanel>();
  Picture(row, "Icon", At(Anchor::left, {20, 0}, {96, 96}), "icons/draw");
  panel.lvText = &Text(row, "Level", At(Anchor::left, {124, 0}, {140, 80}), Outlined(48, kButter));
  // The side insets keep the hint clear of its neighbours: the level text ends at 124 + 140 = 264
  // from the left, and the button reaches 18 + 240 = 258 from the right.
  Caption(row, "Hint", Fill({280, 8, 270, 8}), "message_draw_level", Left(kSmall));
  TextButton(row, "OddsBtn", At(Anchor::right, {-18, 0}, {240, 100}), Tone::cream, "word_draw_odds")
      .Calls(panel, &EmployChanceLvPanel::OnClickedEmployChangeInfo);

  // Out of sight for as long as nothing fills it.
  const Bar bar = ProgressBar(row, "LvUpBar", Dock(Edge::bottom, 24));
  panel.barImg = &bar.fill.SetFillAmount(0);
  bar.node.Add<Button>([&panel] { panel.OnClickedLvUp(); }).SetActive(false);
  return panel;
}

EmployeeRandomPickBtn& BuildDrawButton(Node& page) {
  const Btn look = PriceButton(page, "DrawBtn", At(Anchor::bottom, {0, 0}, {520, 140}), Tone::green,
                               "icons/crystal");
  auto& draw = look.node.Add<EmployeeRandomPickBtn>();
  GreyUnless(look.Calls(draw, &EmployeeRandomPickBtn::ClickBtn),
             [&draw] { return draw.IsAffordable(); });
  // No price is set here. The component receives the label, and it also answers whether the draw
  // can be paid for.
  draw.valueText = &look.label;
  return draw;
}

RandomPickChanceInfoPanel& BuildOddsRow(Node& table, EmployeeGradeType grade) {
  Node& row = Inset(table, NameOf(grade), Size(kOddsWidth, 112));
  auto& panel = row.Add<RandomPickChanceInfoPanel>(grade);
  // Left without a sprite, which `InitPanel` supplies from the grade's data.
  panel.gradeIconImg = &Picture(row, "Grade", At(Anchor::left, {20, 0}, {96, 96}));
  // The letter is the enumerator's own name rather than a translated text, so renaming a grade
  // would change what players read.
  Text(row, "Letter", At(Anchor::left, {124, 0}, {90, 70}), Left(Outlined(46)))
      .SetText(NameOf(grade));
  panel.curChanceText = &Text(row, "Now", kOddsNow, kHeading);
  panel.nextChanceText = &Text(row, "Next", kOddsNext, Inked(40, kFadedInk));
  return panel;
}

}  // namespace

// The parts are stacked from the bottom edge by fixed insets: the button up to 140, the level row
// from 170 to 306, the caption from 318 to 438, and the line-up from 450 to the top. A change to
// one height means moving whatever lies above it.
EmployCategoryPanel& BuildDrawPage(Node& pages) {
  Node& node = Box(pages, "DrawPage");
  auto& page = node.Add<EmployInfoCategory>();
  BuildLineUp(node);
  Caption(node, "Info", Dock(Edge::bottom, 120, {20, 0, 20, 318}), "message_draw_waiter");
  page.chanceLvPanel = &BuildDrawLevel(node);
  page.randomPickBtn = &BuildDrawButton(node);
  return page;
}

PickedEmployeeCanvas& BuildDrawResult(Node& scene) {
  auto& canvas =
      BuildGameScreen<PickedEmployeeCanvas>(scene, "PickedEmployeeCanvas", Layer::detail);
  const Frame frame =
      Dialog(canvas.GetNode()).ClosedBy(canvas, &PickedEmployeeCanvas::OnClickedClose);
  canvas.nameText = &frame.title;

  Node& stage = Box(frame.body, "Stage", Size(kDialogWidth, 560));
  Rays(stage, "Rays", Square(640));
  canvas.portrait = &BuildWindowPortrait(stage, 400);
  const Spot corner = On(Anchor::topRight, {-20, -20}, {130, 130});
  // A child of the portrait, so the badge keeps to its corner wherever the portrait is placed.
  canvas.newIconObj = &Picture(canvas.portrait->GetNode(), "New", corner, "icons/new").GetNode();
  Pulse(*canvas.newIconObj, 0.1f);
  Node& party = Box(stage, "Effect");
  // Kept from starting whenever the window is enabled, so that it plays only when asked to through
  // `effect`.
  Confetti(party).playOnEnable = false;
  canvas.effect = &party.Add<ParticleEffect>();

  Node& buttons = ButtonRow(frame.body);
  TextButton(buttons, "InfoBtn", kButtonSize, Tone::cream, "word_waiter_details")
      .Calls(canvas, &PickedEmployeeCanvas::OnClickedInfo);
  // The price is fixed when the window is built. The test below runs after this function has
  // returned, so it must hold a copy of this local and not a reference.
  const PriceData price(Currency::crystal, PickedEmployeeCanvas::crystalDiscountPrice);
  const Btn again = PriceButton(buttons, "OneMoreBtn", kButtonSize, Tone::green, "icons/crystal")
                        .Calls(canvas, &PickedEmployeeCanvas::OnClickedOneMore);
  again.label.SetText(price.value);
  Tag(again.node, "word_draw_again");
  GreyUnless(again, [price] { return price.CanPay(); });
  return canvas;
}

RandonPickChanceInfoCanvas& BuildDrawOdds(Node& scene) {
  auto& canvas = BuildGameScreen<RandonPickChanceInfoCanvas>(scene, "DrawOddsCanvas", Layer::info);
  const Frame frame = Dialog(canvas.GetNode(), "word_draw_odds", kOddsWidth)
                          .ClosedBy(canvas, &RandonPickChanceInfoCanvas::OnClickedClose);
  Node& table = Stack(frame.body, "Table", kOddsWidth, 12, Color::Clear());
  // Added before the rows, because the stack places its children in the order in which they are
  // added.
  Node& head = Box(table, "Head", Size(kOddsWidth, 56));
  Caption(head, "Now", kOddsNow, "word_odds_now", kSmall);
  Caption(head, "Next", kOddsNext, "word_odds_next", kNote);
  for (const EmployeeGradeType grade : kBestFirst) {
    // The canvas sets up and refreshes its rows through this list alone, so a row left out of it
    // would stay blank.
    canvas.randomPickChanceInfoPanels.push_back(&BuildOddsRow(table, grade));
  }
  return canvas;
}
