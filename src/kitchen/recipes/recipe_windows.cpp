/*
 * Runs the windows in which a recipe is bought, waited for or finished with crystals. A purchase
 * goes through RecipeInfoMgr first; the flight of the ingredients is only shown afterwards, and
 * then the countdown window takes over if the recipe needs time. The finish button fixes its price
 * when the window opens and completes the recipe through the same manager. The open methods call
 * Show before they fill in their contents.
 */
#include "kitchen/recipes/recipe_windows.h"

#include <algorithm>

#include "core/player/user_menu_loader.h"
#include "core/player/user_recipe_loader.h"
#include "core/sound/sound_mgr.h"
#include "core/text/text_loader.h"
#include "engine/base/strings.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kitchen/ingredients/ingredient_cost.h"
#include "kitchen/ingredients/pending_icons.h"
#include "kitchen/menus/menu_catalogue.h"
#include "kitchen/recipes/recipe_catalogue.h"
#include "kitchen/recipes/recipe_countdown.h"
#include "kitchen/recipes/recipe_making.h"

namespace {

constexpr int kSkipCrystalsPerMinute = 10;
constexpr int kCheapestSkip = 2;
constexpr int kDearestSkip = 100;

}  // namespace

void RecipePurchaseBtn::InitBtn(RecipeIngredientInfoCanvas& canvas) {
  window = &canvas;
  GetNode().GetOrAdd<Button>().OnTap([this] { ClickBtn(); });
}

void RecipePurchaseBtn::SetRecipeData(const RecipeData& rData, const UserRecipeState& state) {
  recipeData = &rData;
  userRecipeState = &state;
}

void RecipePurchaseBtn::UpdateBtn() {
  // Without a state the button is grey. The colour does not block a tap; BuyRecipe makes the
  // decision.
  const bool ableToPurchase = userRecipeState && userRecipeState->CheckAbleToMake(recipeData);
  btnImg->SetSprite(ableToPurchase ? activebgSprite : inactiveBgSprite);
}

void RecipePurchaseBtn::ClickBtn() {
  // isEffecting is tested before BuyRecipe, so a second tap during the flight cannot spend
  // ingredients again.
  if (isEffecting || !recipeData || !RecipeInfoMgr::Instance()->BuyRecipe(*recipeData)) return;
  PlaySound(SoundEffectName::get_wealth);
  RefreshSlots();
  // The recipe and its state are passed along, so the routine keeps its own pair even if
  // SetRecipeData changes the button's fields meanwhile.
  StartRoutine(PlayPurchaseEffect(recipeData, userRecipeState));
}

Routine RecipePurchaseBtn::PlayPurchaseEffect(const RecipeData* recipe,
                                              const UserRecipeState* state) {
  // The flag locks both the purchase and the close button. It is cleared by OnDisable, not by this
  // routine.
  isEffecting = true;
  co_await NextFrame();

  PendingIcons pending;
  window->ingredientMainPanel->ShowSpending(recipe->unlockIngredients, window->thumImg->GetNode(),
                                            pending);
  co_await pending;

  // The canvas is hidden directly, because OnClickedClose ignores the call while isEffecting is
  // set.
  window->ActiveCanvas(false);
  // A recipe without a making time has no countdown to show, nor has one whose making ended while
  // the ingredients flew.
  if (recipe->makingSec > 0 && state->CheckMaking(recipe)) {
    RecipeInfoMgr::Instance()->OpenRecipeMakingTime(*recipe);
  }
}

void RecipeIngredientInfoCanvas::InitCanvas() {
  recipePurchaseBtn->InitBtn(*this);
  InfoWindow::InitCanvas();
}

void RecipeIngredientInfoCanvas::OpenRecipeIngredientInfo(const RecipeData& recipe,
                                                          const UserRecipeState& state,
                                                          Action onClosed) {
  const MenuData* menu = MenuLoader::Instance().GetMenuData(recipe.menuKey);
  // Without a menu the window stays shut, and onClosed is dropped without being run.
  if (!menu) return;
  Show(std::move(onClosed));
  ingredientMainPanel->SetUnlockIngredientData(recipe.unlockIngredients);
  recipePurchaseBtn->SetRecipeData(recipe, state);
  thumImg->SetSprite(menu->thum);
  nameText->SetText(DisplayName(menu->key));
  infoText->SetText(Localized(menu->key + "_info"));
  followText->SetText(Format("+{0}", menu->follow));
  // This has to follow Show, since UpdatePanel does nothing on a hidden window, and SetRecipeData,
  // whose recipe the button checks.
  UpdatePanel();
}

void RecipeIngredientInfoCanvas::UpdatePanel() {
  if (!IsShown()) return;
  ingredientMainPanel->UpdatePanel();
  recipePurchaseBtn->UpdateBtn();
}

void RecipeIngredientInfoCanvas::OnClickedClose() {
  if (!recipePurchaseBtn->isEffecting) InfoWindow::OnClickedClose();
}

int RecipeMakeImediatelyBtn::PriceFor(int remainSec) {
  // The division comes first and drops the started minute: 150 seconds count as 2 minutes and cost
  // 20. Below a minute the product is 0 and is raised to 2; from 10 minutes on the price stays at
  // 100.
  return std::clamp(remainSec / 60 * kSkipCrystalsPerMinute, kCheapestSkip, kDearestSkip);
}

void RecipeMakeImediatelyBtn::SetData(const RecipeData& rData) {
  recipeData = &rData;
  const int price = PriceFor(RecipeInfoMgr::Instance()->GetRemainSec(rData));
  priceData = PriceData(Currency::crystal, price);
  crystalText->SetText(std::to_string(price));
}

void RecipeMakeImediatelyBtn::OnClickedBtn() {
  PlayClick();
  RecipeInfoMgr& mgr = *RecipeInfoMgr::Instance();
  // A reward may have brought the menu while the window was open.
  if (!UserMenuLoader::Instance().CheckOwn(recipeData->menuKey)) {
    // A player who cannot pay keeps the window open and the recipe unchanged.
    if (!priceData.CheckAbleToPurchase(true)) return;
    priceData.Spend("ingame", "make_recipe_" + recipeData->menuKey);
    mgr.AddMenuCallback(*recipeData);
  }
  // Reached after payment and also when the menu was already owned, in which case no crystals are
  // spent.
  mgr.recipeMakingInfoCanvas->OnClickedClose();
}

void RecipeMakingInfoCanvas::OpenRecipe(const RecipeData& recipe, Action onClosed) {
  Show(std::move(onClosed));
  recipeData = &recipe;
  thumImg->SetSprite(ThumOf(MenuLoader::Instance().GetMenuData(recipe.menuKey)));
  nameText->SetText(DisplayName(recipe.menuKey));
  imediatelyBtn->SetData(recipe);
  // The panel must know its recipe before its timer starts.
  makingTimePanel->SetRecipeData(recipe);
  makingTimePanel->StartTimer();
}

void RecipeInfoCanvas::OpenRecipeInfo(const RecipeData& recipe, Action onClosed) {
  Show(std::move(onClosed));
  nameText->SetText(DisplayName(recipe.key));
  recipeImg->SetSprite(recipe.thum);
}
