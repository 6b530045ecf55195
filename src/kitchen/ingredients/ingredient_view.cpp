/*
 * Builds the nodes for cost rows, stock counters, the inventory window and the flying icons, and
 * wires them into the components that use them. Lists of varying length are given to a pool as a
 * parent node and a builder function. The wiring must be complete, since the components use
 * pointers such as `thumImg` and `amountText` without a check.
 */
#include "kitchen/ingredients/ingredient_view.h"

#include "core/hud/game_screen_view.h"
#include "core/hud/hud_layout.h"
#include "kitchen/ingredients/ingredient_cost.h"
#include "kitchen/ingredients/ingredient_flight.h"
#include "kitchen/ingredients/ingredient_inventory.h"
#include "kitchen/ingredients/ingredient_mgr.h"
#include "ui_kit/kit.h"

using namespace kit;

namespace {

constexpr Color kLacking = Color::Hex(0xD6453F);

IngredientPanel& BuildCostRow(Node& parent, Vec2 size) {
  Node& node = Inset(parent, "Ingredient", Size(size.x, size.y));
  auto& row = node.Add<IngredientPanel>();
  row.ingredientImg = &Picture(node, "Icon", Fill({8, 10, 8, 52}));
  TextStyle style = kBody;
  // Keeps the count on one line, even in a narrow row.
  style.wrap = false;
  row.countText = &Text(node, "Count", Dock(Edge::bottom, 48, {2, 6}), style);
  row.satisfyTextColor = kInk;
  row.unsatisfyTextColor = kLacking;
  return row;
}

// Leaves `showsEmptyStock` off, so an ingredient that has run out drops from the list.
IngredientInventoryPanel& BuildInventoryCell(Node& parent) {
  Node& card = Card(parent, "Stock", Fill());
  auto& cell = card.Add<IngredientInventoryPanel>();
  cell.thumImg = &Picture(card, "Icon", At(Anchor::top, {0, -18}, {120, 120}));
  // The picture begins 18 below the top and is 120 high, so the amount starts at 138, right
  // beneath it.
  cell.amountText = &Text(card, "Amount", At(Anchor::top, {0, -138}, {190, 52}), Inked(42));
  cell.nameText =
      &Text(card, "Name", Dock(Edge::bottom, 76, {10, 16}), Inked(kSmallestText, kFadedInk));
  return cell;
}

IngredientInventoryCanvas& BuildInventory(Node& scene) {
  auto& canvas =
      BuildGameScreen<IngredientInventoryCanvas>(scene, "InventoryCanvas", Layer::screen);
  Node& screen = canvas.GetNode();
  const Frame frame = Sheet(screen, "word_inventory");
  frame.ClosedBy(canvas, &InfoWindow::OnClickedClose);
  canvas.inventoryPanels = {ScrollGrid(frame.body, "Stocks", Fill(), {214, 284}).content,
                            BuildInventoryCell};

  // Fills the same body as the grid. `UpdateCanvas` shows it only when no cell is visible, so the
  // two don't overlap.
  Node& empty = Column(frame.body, "Empty", Fill(), 24, Anchor::center);
  Medallion(empty, "Basket", Square(280), "icons/basket");
  Translate(Paragraph(empty, "Text", 700), "message_inventory_empty");
  canvas.emptyObj = &empty;
  return canvas;
}

}  // namespace

IngredientMainPanel& BuildIngredientCost(Node& parent, std::string name, const Spot& spot,
                                         float rowWidth, Vec2 align) {
  Node& rows = Row(parent, std::move(name), spot, 12, align);
  auto& cost = rows.Add<IngredientMainPanel>();
  // The height comes from the spot and the width from the caller: a spot 150 high with a
  // `rowWidth` of 120 gives rows of 120 by 150.
  const Vec2 size{rowWidth, spot.sizeDelta.y};
  // Captures `size` by value because the pool keeps the builder and may call it after this
  // function has returned.
  const auto buildRow = [size](Node& list) -> IngredientPanel& { return BuildCostRow(list, size); };
  cost.ingredientPanels = {rows, buildRow};
  return cost;
}

IngredientInventoryPanel& BuildStockCounter(Node& parent) {
  Node& pill = Pill(parent, "Stock", Size(166, 72));
  auto& counter = pill.Add<IngredientInventoryPanel>();
  // A counter keeps its place in the strip and reads "0" when the stock is gone. It has no name
  // label, which `SetIngredientData` allows for.
  counter.showsEmptyStock = true;
  counter.thumImg = &Picture(pill, "Icon", On(Anchor::left, {30, 2}, {76, 76}));
  counter.amountText = &Text(pill, "Amount", Fill({66, 4, 12, 4}), Inked(32));
  return counter;
}

void BuildIngredients(Node& scene) {
  auto& mgr = scene.AddChild("IngredientMgr").Add<IngredientMgr>();
  mgr.inventoryCanvas = &BuildInventory(scene);
  mgr.ingTakeUIEffectPoolings = {Overlay(scene, "IngredientIcons", Layer::flyingIcons),
                                 BuildIngredientFlightIcon};

  Node& hudCanvas = Overlay(scene, "IngredientHud", Layer::hud);
  mgr.showcaseBtnPlace = &Box(hudCanvas, "InShowcase", hud::kManagement);
  mgr.puzzleBtnPlace = &Box(hudCanvas, "InPuzzle", hud::kPuzzleInventory);
  // Starts out in the showcase's box and is later moved to the puzzle's and back. `Fill()` lets it
  // take the size of whichever box holds it.
  mgr.ingInventoryOpenBtn =
      &TileButton(*mgr.showcaseBtnPlace, "InventoryBtn", Fill(), "icons/basket", "word_inventory")
           .node.Add<IngredientInventoryOpenBtn>();
}
