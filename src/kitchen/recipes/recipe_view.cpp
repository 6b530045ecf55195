/*
 * Builds the node trees of the recipe windows and the recipe book, and hands their labels,
 * pictures and buttons to the components that fill them later. Nothing here shows a recipe: the
 * text and pictures that depend on one are left to the windows' open methods. BuildRecipes is the
 * entry point for the windows; BuildMakingTimePanel is shared with the showcase's slots.
 */
#include "kitchen/recipes/recipe_view.h"

#include "core/hud/game_screen_view.h"
#include "core/hud/main_ui.h"
#include "kitchen/ingredients/ingredient_view.h"
#include "kitchen/recipes/recipe_book.h"
#include "kitchen/recipes/recipe_countdown.h"
#include "kitchen/recipes/recipe_making.h"
#include "kitchen/recipes/recipe_windows.h"
#include "ui_kit/kit.h"

using namespace kit;

namespace {

const Spot kMedallion = Square(300);

// The close button is bound through InfoWindow, yet OnClickedClose is virtual, so a window's own
// override still runs. The purchase window relies on this to stay open while its ingredients fly.
Frame BuildFrame(InfoWindow& window) {
  window.GetNode().Add<GamePopUp>();
  return Dialog(window.GetNode()).ClosedBy(window, &InfoWindow::OnClickedClose);
}

IngredientMainPanel& BuildCost(Node& body) {
  return BuildIngredientCost(body, "Cost", Size(kDialogWidth, 180), 186);
}

RecipeIngredientInfoCanvas& BuildIngredientWindow(Node& scene) {
  auto& canvas = Overlay(scene, "RecipeCanvas", Layer::info).Add<RecipeIngredientInfoCanvas>();
  const Frame frame = BuildFrame(canvas);
  canvas.nameText = &frame.title;
  canvas.thumImg = &Medallion(frame.body, "Menu", kMedallion);
  // The pill hangs on the picture's parent, the medallion's disc, so it is placed by the disc's
  // corner and not by the picture.
  Node& follow = Pill(*canvas.thumImg->GetNode().Parent(), "Follow",
                      On(Anchor::bottomRight, {10, 44}, {180, 72}));
  canvas.followText = &IconAmount(follow, "Amount", Size(170, 72), "icons/follow").text;
  canvas.infoText = &Paragraph(frame.body, "Info", kDialogWidth, Inked(36));
  canvas.ingredientMainPanel = &BuildCost(frame.body);

  const Btn make =
      PriceButton(frame.body, "MakeBtn", Size(460, 124), Tone::green, "icons/bake", "word_make");
  // No tap is bound here: RecipePurchaseBtn does that itself in InitBtn, when the canvas is
  // initialised. It also needs both faces, since UpdateBtn swaps between them.
  canvas.recipePurchaseBtn = &make.node.Add<RecipePurchaseBtn>();
  canvas.recipePurchaseBtn->btnImg = &make.face;
  canvas.recipePurchaseBtn->activebgSprite = Face(Tone::green);
  canvas.recipePurchaseBtn->inactiveBgSprite = Face(Tone::grey);
  return canvas;
}

RecipeMakingInfoCanvas& BuildMakingWindow(Node& scene) {
  auto& canvas = Overlay(scene, "RecipeMakingCanvas", Layer::info).Add<RecipeMakingInfoCanvas>();
  const Frame frame = BuildFrame(canvas);
  canvas.nameText = &frame.title;
  canvas.thumImg = &Medallion(frame.body, "Menu", kMedallion);
  Pulse(canvas.thumImg->GetNode(), 0.05f);
  // The steam goes on the disc, beside the picture, so that it bobs on its own and does not pulse
  // along with the picture.
  Node& disc = *canvas.thumImg->GetNode().Parent();
  Image& steam =
      Picture(disc, "Steam", On(Anchor::topRight, {-30, -50}, {100, 100}), "effects/steam");
  steam.color = kWood;
  Bob(steam.GetNode(), 10);
  Translate(Paragraph(frame.body, "Info", kDialogWidth), "message_recipe_in_oven");
  canvas.makingTimePanel = &BuildMakingTimePanel(frame.body, "Countdown", Size(640, 56));

  Caption(frame.body, "Offer", Size(kDialogWidth, 44), "word_finish_now", kNote);
  const Btn skip = PriceButton(frame.body, "FinishBtn", kButtonSize, Tone::green, "icons/crystal");
  auto& finish = skip.node.Add<RecipeMakeImediatelyBtn>();
  // Calls binds the tap, and the label it leads to becomes the price text that SetData writes each
  // time the window opens.
  finish.crystalText = &skip.Calls(finish, &RecipeMakeImediatelyBtn::OnClickedBtn).label;
  // The check captures the component by reference, so the button must not outlive it; here both
  // sit on the same node.
  GreyUnless(skip, [&finish] { return finish.CanPay(); });
  canvas.imediatelyBtn = &finish;
  return canvas;
}

RecipeBookListPanel& BuildBookEntry(Node& parent) {
  Node& card = Card(parent, "Entry", Fill());
  auto& entry = card.Add<RecipeBookListPanel>();
  // The component is added before the button because the tap handler refers to it. Both live on
  // the card and go together.
  card.Add<Button>([&entry] { entry.OnClickedPanel(); });
  entry.thumImg = &Medallion(card, "Menu", At(Anchor::top, {0, -18}, {190, 190}));
  entry.nameText = &Text(card, "Name", Dock(Edge::bottom, 88, {14, 18}), kSmall);
  return entry;
}

RecipeBookListCanvas& BuildBookList(Node& scene) {
  auto& canvas = BuildGameScreen<RecipeBookListCanvas>(scene, "RecipeBookCanvas", Layer::screen);
  Node& screen = canvas.GetNode();
  const Frame frame = Sheet(screen, "word_recipe_book");
  frame.ClosedBy(canvas, &InfoWindow::OnClickedClose);
  canvas.hintObj =
      &Caption(frame.body, "Hint", Dock(Edge::top, 84), "message_recipe_book_hint", kNote)
           .GetNode();
  // The list gets the grid's content and the function that builds an entry, rather than finished
  // entries. The grid starts 92 down, which clears the hint's 84 by 8.
  canvas.recipeBookListPanels = {
      ScrollGrid(frame.body, "Entries", Fill({0, 92, 0, 0}), {290, 316}).content, BuildBookEntry};

  // This column fills the whole body, the same room that the hint and the grid take up, so it
  // would cover them if all were shown at once.
  Node& complete = Column(frame.body, "Complete", Fill(), 24, Anchor::center);
  Medallion(complete, "Recipe", Square(280), "icons/recipe");
  Translate(Paragraph(complete, "Text", 700), "message_recipe_book_complete");
  canvas.completeObj = &complete;
  return canvas;
}

RecipeBookInfoCanvas& BuildBookInfo(Node& scene) {
  auto& canvas = Overlay(scene, "RecipeBookInfoCanvas", Layer::detail).Add<RecipeBookInfoCanvas>();
  const Frame frame = BuildFrame(canvas).WithoutTitle();
  canvas.recipeImg = &Medallion(frame.body, "Menu", kMedallion);
  // A recipe's name is too long for the ribbon.
  canvas.nameText = &Paragraph(frame.body, "Name", kDialogWidth, kHeading);
  canvas.ingredientInfoPanels = &BuildCost(frame.body);
  return canvas;
}

}  // namespace

// The spot must carry a real size, since the clock is scaled from its height: the making window
// passes 640 by 56 and a showcase slot 186 by 52.
RecipeMakingTimePanel& BuildMakingTimePanel(Node& parent, std::string name, const Spot& spot) {
  const Bar bar = ProgressBar(parent, std::move(name), spot, kButter);
  // The clock is 1.4 times as high as the bar and sticks out above and below it: for a bar of 56
  // it measures 78.4.
  Picture(bar.node, "Clock", On(Anchor::left, {8, 0}, Vec2(spot.sizeDelta.y * 1.4f)),
          "icons/clock");
  auto& panel = bar.node.Add<RecipeMakingTimePanel>();
  panel.timeBarImg = &bar.fill;
  panel.timeText = &bar.text.SetStyle(kBody);
  panel.ActivePanel(false);
  return panel;
}

// The managers get plain pointers and do not own the windows, which belong to the scene's tree.
// Both managers need their pair of windows set before a recipe or the book is opened.
void BuildRecipes(Node& scene) {
  auto& mgr = scene.AddChild("RecipeInfoMgr").Add<RecipeInfoMgr>();
  mgr.recipeIngredientInfoCanvas = &BuildIngredientWindow(scene);
  mgr.recipeMakingInfoCanvas = &BuildMakingWindow(scene);

  auto& book = scene.AddChild("RecipeBookMgr").Add<RecipeBookMgr>();
  book.recipeBookListCanvas = &BuildBookList(scene);
  book.recipeBookInfoCanvas = &BuildBookInfo(scene);
}
