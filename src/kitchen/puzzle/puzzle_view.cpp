/*
 * Lays out the puzzle's panels and connects their widgets to the components that drive them. Each
 * panel's builder makes the nodes, adds the component to the outermost one, fills its public
 * pointers and returns it. `BuildPuzzleWorldCanvas` joins the turn panel, the recipe card and the
 * ingredient counters on one canvas in the world, while the last three builders make single
 * widgets for a parent of the caller's choice. The catalogue must be read before the canvas is
 * built, since it sets the number of counters.
 */
#include "kitchen/puzzle/puzzle_view.h"

#include "engine/ui/canvas.h"
#include "kitchen/ingredients/ingredient_view.h"
#include "kitchen/puzzle/ingredient_counters.h"
#include "kitchen/puzzle/item_focus.h"
#include "kitchen/puzzle/match_game_canvas.h"
#include "kitchen/puzzle/match_game_catalogue.h"
#include "kitchen/puzzle/puzzle_entry.h"
#include "kitchen/puzzle/puzzle_recipe_panel.h"
#include "kitchen/puzzle/turn_panel.h"
#include "kitchen/recipes/recipe_view.h"
#include "ui_kit/kit.h"

using namespace kit;

namespace {

constexpr Color kDoneGreen = Color::Hex(0x4C8F3F);

// A tablet shows this canvas at three quarters of its size, so its letters are large.
const Spot kTurnPanel = On(Anchor::center, {0, 830}, {330, 116});
const Spot kRecipePanel = On(Anchor::center, {0, 292}, {850, 256});
// The card is 850 wide, so this area starts 214 from its left edge, just past the medallion, which
// ends at 206. The name and the done mark start at 214 too.
const Spot kRecipeDetails = At(Anchor::bottomRight, {-20, 28}, {616, 140});
constexpr float kCostRowWidth = 145;
const Spot kCounters = On(Anchor::center, {0, 96}, {960, 100});

MatchGameTurnPanel& BuildTurnPanel(Node& canvas) {
  Node& box = Box(canvas, "TurnPanel", kTurnPanel);
  auto& panel = box.Add<MatchGameTurnPanel>();

  panel.timerObj = &Pill(box, "Timer", On(Anchor::bottom, {0, -26}, {270, 72}));
  Picture(*panel.timerObj, "Icon", At(Anchor::left, {18, -2}, {44, 44}), "icons/clock");
  // The seconds are aligned to the right and end at 166 of the pill's 270; the unit is aligned to
  // the left from 172. So the unit keeps its place when the number gains a digit.
  panel.timeText = &Text(*panel.timerObj, "TimeText", Fill({62, 10, 104, 4}), Right(Inked(38)));
  Caption(*panel.timerObj, "Unit", Fill({172, 10, 12, 4}), "word_sec_unit",
          Left(Inked(38, kFadedInk)));

  Node& plate = Plate(box, "Turns", Fill(), kCream);
  Picture(plate, "Icon", At(Anchor::left, {20, 0}, {92, 92}), "icons/turn");
  Caption(plate, "Title", At(Anchor::topRight, {-16, -4}, {200, 50}), "word_turns",
          Inked(38, kFadedInk));
  panel.countText =
      &Text(plate, "CountText", At(Anchor::bottomRight, {-16, 0}, {200, 74}), Inked(58));

  const Spot start = On(Anchor::right, {56, -40}, {110, 80});
  panel.startRectTr = &Box(box, "TurnUpStart", start);
  panel.endRectTr = &Box(box, "TurnUpEnd", On(Anchor::right, {56, 30}, {110, 80}));
  panel.turnUpText = &Text(box, "TurnUpText", start, Outlined(60)).SetText("+1");
  return panel;
}

MatchGameHavingIngredientStatePanel& BuildCounter(Node& row, size_t number) {
  Node& plate = Plate(row, fmt::format("Counter{}", number), Size(182, 92), kCream);
  auto& counter = plate.Add<MatchGameHavingIngredientStatePanel>();
  counter.thumImg = &Picture(plate, "Thum", At(Anchor::left, {8, 0}, {72, 72}));
  counter.countText = &Text(plate, "CountText", Fill({78, 8, 10, 8}), Inked(42));
  return counter;
}

MatchGameRecipePanel& BuildRecipePanel(Node& canvas) {
  Node& card = Card(canvas, "RecipePanel", kRecipePanel);
  auto& panel = card.Add<MatchGameRecipePanel>();

  panel.recipeImg = &Medallion(card, "Menu", At(Anchor::topLeft, {22, -14}, {184, 184}));
  panel.nameText = &Text(card, "NameText", Dock(Edge::top, 70, {214, 14, 22, 0}), Inked(44));
  // This text, the cost rows, the countdown, the done mark and the opening button share the space
  // beside the medallion. `UpdatePanel` clears it and then shows what the recipe's state calls
  // for.
  panel.lockFollowText = &Text(card, "SourceText", kRecipeDetails, Inked(38, kFadedInk));
  panel.requestIngPanels = &BuildIngredientCost(card, "Cost", kRecipeDetails, kCostRowWidth);
  panel.makingTimePanel =
      &BuildMakingTimePanel(card, "Countdown", On(Anchor::center, {96, -26}, {520, 64}));

  const Amount done =
      IconAmount(card, "Complete", Fill({214, 112, 22, 56}), "icons/check", Inked(42, kDoneGreen));
  Translate(done.text, "word_on_the_menu");
  panel.completeIconObj = &done.node;

  const Btn make = TextButton(card, "MakeRecipeBtn", At(Anchor::bottomLeft, {18, -12}, {192, 98}),
                              Tone::green, "word_make");
  make.button.tapMargin = 15;
  make.label.SetStyle(Outlined(38));
  Pulse(make.node, 0.04f);
  // The component sits on the button's own node, so `ActiveBtn` shows and hides the button itself.
  // Its pointer back to the panel is set in `InitPanel`.
  panel.makeRecipeBtn = &make.node.Add<MatchGameMakeRecipeBtn>();
  make.Calls(*panel.makeRecipeBtn, &MatchGameMakeRecipeBtn::OnClickedBtn);

  const Btn open = TextButton(card, "OpenRecipeBtn", On(Anchor::center, {96, -30}, {440, 128}),
                              Tone::yellow, "word_open_new_recipe");
  Pulse(open.node, 0.04f);
  panel.openRecipeBtn = &open.node.Add<MatchGameOpenRecipeBtn>();
  open.Calls(*panel.openRecipeBtn, &MatchGameOpenRecipeBtn::OnClickedBtn);

  Button& previous =
      ArrowButton(card, "PreBtn", On(Anchor::left, {-56, 0}, {100, 100}), Edge::left);
  Button& next = ArrowButton(card, "NextBtn", On(Anchor::right, {56, 0}, {100, 100}), Edge::right);
  previous.tapMargin = next.tapMargin = 14;
  // The node is kept because `UpdatePanel` hides an arrow at its end of the list. The lambdas hold
  // the panel by reference, which works as the arrows are built on the panel's own card.
  panel.preBtnObj = &previous.OnTap([&panel] { panel.OnClickedPreBtn(); }).GetNode();
  panel.nextBtnObj = &next.OnTap([&panel] { panel.OnClickedNextBtn(); }).GetNode();
  return panel;
}

}  // namespace

size_t MostIngredientsInAPuzzle() {
  size_t most = 0;
  for (const MatchGameType type : EnumValues<MatchGameType>()) {
    const MatchGameData* puzzle = MatchGameLoader::Instance().GetMatchGameData(type);
    // A puzzle without a row is passed over. Puzzles with 3, 5 and 4 entries give 5, and no rows
    // at all give 0.
    if (puzzle) most = std::max(most, puzzle->matchGameItemDatas.size());
  }
  return most;
}

MatchGameWorldCanvas& BuildPuzzleWorldCanvas(Node& area) {
  Node& node = AddCanvas(area, "MatchGameWorldCanvas", CanvasKind::world);
  auto& canvas = node.Add<MatchGameWorldCanvas>();
  canvas.turnPanel = &BuildTurnPanel(node);
  canvas.matchGameRecipePanel = &BuildRecipePanel(node);

  // Five counters of 182 with four gaps of 10 take 950 of the row's 960, so a sixth would not fit
  // at this size. A puzzle with fewer ingredients than the largest leaves some counters over.
  Node& counters = Row(node, "Counters", kCounters, 10);
  for (size_t i = 0; i < MostIngredientsInAPuzzle(); ++i) {
    canvas.havingIngredientStatePanels.push_back(&BuildCounter(counters, i));
  }

  const Spot besideTurns = On(Anchor::center, {-250, 830}, {140, 112});
  canvas.doubleChanceObj =
      &Text(node, "DoublePick", besideTurns, Outlined(76, kButter)).SetText("×2").GetNode();
  Pulse(*canvas.doubleChanceObj);
  return canvas;
}

MatchGameTargetRecipePanel& BuildTargetRecipePanel(Node& parent, const Spot& spot) {
  Node& card = Card(parent, "TargetRecipePanel", spot);
  auto& panel = card.Add<MatchGameTargetRecipePanel>();
  panel.recipeImg = &Medallion(card, "Recipe", At(Anchor::left, {22, 6}, {184, 184}));
  // The details keep the size they have on the puzzle's card, so `spot` must be at least 842 wide
  // for them to clear the medallion.
  panel.unlockPanels = &BuildIngredientCost(card, "Cost", kRecipeDetails, kCostRowWidth);
  return panel;
}

MatchGameOpenBtn& BuildMatchGameOpenBtn(Node& parent, std::string name, const Spot& spot,
                                        MatchGameType type, AreaType from) {
  const Btn tile =
      TileButton(parent, std::move(name), spot, "icons/" + NameOf(type), NameOf(type) + "_btn");
  auto& button = tile.node.Add<MatchGameOpenBtn>(type, from);
  // `InitBtn` looks for the button on the component's own node, so the component has to be added
  // to the tile's node.
  button.InitBtn();
  return button;
}

MatchGameItemFocus& BuildMatchGameItemFocus(Node& parent) {
  Button& area = TapArea(parent, "ItemFocus", kit::Square(126));
  Pulse(Picture(area.GetNode(), "Frame", Fill(), "puzzle/focus").GetNode());
  auto& focus = area.GetNode().Add<MatchGameItemFocus>();
  // No tap is bound here; the button can be reached through this pointer to do so.
  focus.button = &area;
  return focus;
}
