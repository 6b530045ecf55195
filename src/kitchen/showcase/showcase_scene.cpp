/*
 * Builds the showcase area: the room with its scrolling shelves and strolling figure, the controls
 * on the screen, and the button in the bakery that leads here. Slots are built empty, with all
 * their faces stacked in one place; ShowcaseMainPanel later deals the recipes out, and the slot
 * picks the face to show. The number of shelves follows from the bread recipes in the catalogue,
 * so it is settled once, when the scene is built.
 */
#include "kitchen/showcase/showcase_scene.h"

#include <algorithm>

#include "core/hud/hud_layout.h"
#include "core/settings/game_setting.h"
#include "engine/graphics/animator.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "kitchen/menus/menu_view.h"
#include "kitchen/puzzle/match_game_type.h"
#include "kitchen/puzzle/puzzle_entry.h"
#include "kitchen/puzzle/puzzle_view.h"
#include "kitchen/recipes/recipe_book.h"
#include "kitchen/recipes/recipe_catalogue.h"
#include "kitchen/recipes/recipe_view.h"
#include "kitchen/showcase/showcase_mgr.h"
#include "kitchen/showcase/showcase_shelves.h"
#include "kitchen/showcase/showcase_slot.h"
#include "progression/rewards/reward_data.h"
#include "progression/unlocks/unlock_panels_view.h"
#include "ui_kit/kit.h"
#include "world/areas/area_scene.h"

using namespace kit;

namespace {

constexpr int kSlotsPerShelf = GameSetting::showcase_display_count;
// From the middle of one slot to the next. The tap areas are 210 wide, which leaves 20 between
// them.
constexpr float kSlotPitch = 230;
constexpr Vec2 kShelfSize{1000, 250};
/// The bare wall, in pixels from the room's middle.
constexpr float kWallTop = 700;
// Below the room's middle, hence negative. Together with the top it gives the height of the
// shelves' window.
constexpr float kWallBottom = -372;
/// From the top of the screen to the foot of the HUD's two rows.
constexpr float kHudDepth = 256;
/// On a squat screen the camera draws back until it shows this much of the room.
constexpr float kLeastViewHeight = 1920;

const Spot kFood = At(Anchor::bottom, {0, -6}, {176, 176});

// This face has a button of its own, which leads to OnClickedPanel and not to the slot's
// OnClicked. That way the first tap also marks the recipe as seen.
NewRecipePanel& BuildNewFace(BakeryDisplayPanel& slot) {
  Node& node = Box(slot.GetNode(), "New");
  auto& face = node.Add<NewRecipePanel>();
  node.Add<Button>([&face] { face.OnClickedPanel(); });
  face.displayPanel = &slot;
  Rays(node, "Rays", On(Anchor::center, {0, -10}, {230, 230}));
  face.thumImg = &Picture(node, "Scroll", kFood);
  Pulse(face.thumImg->GetNode());
  face.newDisplayObj =
      &Picture(node, "NewMark", On(Anchor::topRight, {-40, -42}, {80, 80}), "icons/new").GetNode();
  return face;
}

CheckedRecipePanel& BuildSeenFace(BakeryDisplayPanel& slot) {
  Node& node = Box(slot.GetNode(), "Seen");
  auto& face = node.Add<CheckedRecipePanel>();
  face.displayPanel = &slot;
  face.thumBgImg = &Picture(node, "Card", At(Anchor::bottom, {0, 2}, {180, 180}));
  // The picture, the scroll and the red dot are children of the card, so hiding the card while the
  // recipe bakes hides them too. The baking picture and the countdown are its siblings and can
  // show without it.
  Node& card = face.thumBgImg->GetNode();
  face.thumImg = &Picture(card, "Thum", Fill(28));
  Picture(card, "Scroll", On(Anchor::bottomLeft, {20, 26}, {72, 72}), "icons/recipe");
  face.ableToPurchaseRedDotObj = &Dot(card);

  face.menuImg = &Picture(node, "Baking", kFood);
  face.menuImg->color.a = 0.6f;
  Pulse(face.menuImg->GetNode(), 0.04f);
  face.makingTimePanel =
      &BuildMakingTimePanel(node, "Countdown", On(Anchor::bottom, {6, 14}, {186, 52}));
  return face;
}

// The locked picture, the menu, the new face and the seen face share the slot's node.
// BakeryDisplayPanel::UpdatePanel shows at most one of them, and none in an empty slot.
BakeryDisplayPanel& BuildSlot(Node& shelf, int index) {
  // Centres the row on the shelf. If a shelf held four slots, they would stand at -345, -115, 115
  // and 345.
  const float x = (index - (kSlotsPerShelf - 1) / 2.0f) * kSlotPitch;
  Button& button = TapArea(shelf, "Slot", At(Anchor::bottom, {x, 92}, {210, 184}));
  Node& node = button.GetNode();
  auto& slot = node.Add<BakeryDisplayPanel>();
  button.OnTap([&slot] { slot.OnClicked(); });

  slot.lockedImg = &Picture(node, "Locked", kFood);
  // UpdatePanel gives this picture the menu's own sprite; the dark, thin tint leaves just a faint
  // shape of it.
  slot.lockedImg->color = Color::Hex(0x2E1A10, 0.22f);
  Picture(slot.lockedImg->GetNode(), "Lock", On(Anchor::center, {0, -14}, {68, 68}), "icons/lock");
  slot.menuPanel = &BuildMenuPanel(node, kFood);
  slot.newRecipePanel = &BuildNewFace(slot);
  slot.checkedPanel = &BuildSeenFace(slot);
  return slot;
}

BakeryDisplayGroupPanel& BuildShelf(Node& list) {
  Node& node = Box(list, "Shelf", Size(kShelfSize.x, kShelfSize.y));
  auto& shelf = node.Add<BakeryDisplayGroupPanel>();
  Picture(node, "Board", At(Anchor::bottom, {0, 0}, {1000, 130}), "places/showcase_shelf");
  for (int i = 0; i < kSlotsPerShelf; ++i) shelf.displayPanels.push_back(&BuildSlot(node, i));
  return shelf;
}

ShowcaseExpertPanel& BuildStroller(Node& room) {
  constexpr float kFloorY = -6.75f;
  constexpr float kFrameSec = 0.7f;
  auto& stroller = room.AddChild("Stroller", {0, kFloorY}).Add<ShowcaseExpertPanel>();
  // Both ends share one height, and Stroll takes the height of the first. The figure stands in the
  // room and not on the canvas, so these are not the pixels used for the shelves.
  stroller.moveRange = {Vec2(-2.8f, kFloorY), Vec2(2.8f, kFloorY)};
  SpriteRenderer& hazel = AddSprite(stroller.GetNode(), "Hazel", "figures/hazel/idle_0");
  // Figures are drawn facing left, and the stroller faces right at rest.
  hazel.flipX = true;
  // The size is set on the sprite's node, because Stroll overwrites the scale of its parent to
  // turn the figure round.
  hazel.GetNode().SetScale(1.15f);
  // Stroll triggers these two animations by name, so the names must match.
  stroller.anim =
      &hazel.GetNode().Add<Animator>().AddFigure("figures/hazel", {"idle", "walk"}, kFrameSec);
  return stroller;
}

ShowcaseWorldCanvas& BuildRoom(Node& root) {
  AddSprite(root, "Room", "places/showcase_room", {0, 0}, SortingLayer::ground);
  Node& wall = AddCanvas(root, "ShowcaseWorldCanvas", CanvasKind::world);
  auto& canvas = wall.Add<ShowcaseWorldCanvas>();
  canvas.showcaseExpertPanel = &BuildStroller(root);

  // At a screen height of 1600 this is 1.2; from 1920 up it stays at 1.
  const float zoomOut = std::max(1.0f, kLeastViewHeight / Screen::Height());
  // The HUD keeps its size on the screen, so it covers more of the room when the camera draws
  // back. At a height of 1600 the shelves may reach (800 - 256) * 1.2 = 652.8; at 1920 the sum
  // gives 704 and the wall's 700 is the limit.
  const float top = std::min(kWallTop, (Screen::Height() / 2.0f - kHudDepth) * zoomOut);
  // The spot is placed by its middle: between 700 and -372 that is 164, with a height of 1072. The
  // extra 16 in width makes room for the padding of 8 on either side of a shelf.
  const Spot spot =
      On(Anchor::center, {0, (top + kWallBottom) / 2}, {kShelfSize.x + 16, top - kWallBottom});
  const Scroller list = ScrollList(wall, "Shelves", spot, 0);
  // What stands on a shelf is a little taller than its row.
  list.content.Get<VerticalLayout>()->SetPadding({8, 36, 8, 8});
  canvas.scrollView = &list.view;
  canvas.showcaseMainPanel = &list.content.Add<ShowcaseMainPanel>();
  const size_t recipes = RecipeLoader::Instance().GetRecipeDatas(MenuType::bread).size();
  // Rounds up, so the last shelf may be partly filled: nine recipes at four to a shelf would give
  // three shelves. With fewer, ShowcaseMainPanel would have no place for the end of its list.
  for (size_t shelved = 0; shelved < recipes; shelved += kSlotsPerShelf) {
    canvas.showcaseMainPanel->groupPanelLists.push_back(&BuildShelf(list.content));
  }
  return canvas;
}

ShowcaseCanvas& BuildControls(Area& area) {
  auto& canvas = BuildAreaCanvas<ShowcaseCanvas>(area, "ShowcaseCanvas");
  Node& screen = canvas.GetNode();
  BuildAreaButton(screen, "BakeryBtn", hud::kGoLeft, AreaType::bakery, "icons/bakery", "bakery");
  TileButton(screen, "RecipeBookBtn", hud::kGoRight, "icons/recipe", "word_recipes")
      .node.Add<RecipeBookListOpenBtn>();

  Node& puzzles = Row(screen, "Puzzles", hud::kInvite, 16);
  const Spot tile = Size(184, hud::kInvite.sizeDelta.y);
  auto& baking = BuildMatchGameOpenBtn(puzzles, "BakingPuzzleBtn", tile,
                                       MatchGameType::match_baking, area.areaType);
  auto& fruit = BuildMatchGameOpenBtn(puzzles, "FruitPuzzleBtn", tile, MatchGameType::match_fruit,
                                      area.areaType);
  // The fruit puzzle is gated by an unlock condition of its own; the baking puzzle gets no gate
  // here.
  GateButton(fruit.GetNode(),
             {{UnlockConditionType::match_game, NameOf(MatchGameType::match_fruit)}});
  // ShowcaseCanvas::InitCanvas initialises the buttons in this list, so a new puzzle button has to
  // be added to it as well.
  canvas.matchGameOpenBtns = {&baking, &fruit};
  return canvas;
}

}  // namespace

void BuildShowcase(Node& scene) {
  Area& area = BuildArea(scene, AreaType::bakery_showcase);
  area.inactiveNonTarget = true;
  auto& mgr = area.GetNode().Add<BakeryShowcaseMgr>();
  // BakeryShowcaseMgr uses both canvases without a null check, so they must be set before the
  // first switch or update.
  mgr.showcaseWorldCanvas = &BuildRoom(area.GetNode());
  mgr.showcaseCanvas = &BuildControls(area);

  // This button goes on the bakery's canvas, which is not built here. It has its own gate, so the
  // way into the showcase can be locked while the area already exists.
  const Btn way = BuildAreaButton(AreaCanvasNode(AreaType::bakery), "ShowcaseBtn", hud::kGoRight,
                                  AreaType::bakery_showcase, "icons/bake", "word_kitchen");
  GateButton(way.node, FunctionType::bakery_showcase);
}
