// RewardData::ReceiveReward: the one way in which anything is handed to the player.

#include "characters/customers/customer_catalogue.h"
#include "characters/rude/rude_customer_catalogue.h"
#include "characters/rude/rude_customer_mgr.h"
#include "characters/special/special_customer_mgr.h"
#include "core/hud/currency_bar.h"
#include "core/player/user.h"
#include "core/player/user_match_game_loader.h"
#include "core/popups/popup_mgr.h"
#include "core/save/save_loader.h"
#include "core/tables/packed_value.h"
#include "engine/base/saturate.h"
#include "engine/base/strings.h"
#include "kitchen/events/thema_event_catalogue.h"
#include "kitchen/events/thema_event_mgr.h"
#include "kitchen/menus/menu_catalogue.h"
#include "kitchen/puzzle/match_game_canvas.h"
#include "kitchen/puzzle/match_game_mgr.h"
#include "kitchen/puzzle/puzzle_recipe_panel.h"
#include "kitchen/recipes/recipe_catalogue.h"
#include "progression/quests/main_quest_window.h"
#include "progression/quests/quest_mgr.h"
#include "progression/rewards/reward_data.h"
#include "progression/tutorial/tutorial_mgr.h"
#include "progression/unlocks/unlock_mgr.h"
#include "world/areas/area_mgr.h"
#include "world/benefits/benefit_state.h"
#include "world/wealth/wealth_counters.h"
#include "world/wealth/wealth_mgr.h"

// The catch-ups at start also grant in the title scene, where there are no scene managers.

namespace {

/// One grant of one reward.
struct Grant {
  // These refer to the copy and the arguments in ReceiveReward, so a Grant must not outlive that
  // call. `placement` and `itemId` are still the caller's own strings and have to last until the
  // grant is done.
  const std::string& value;
  Vec2 rewardPos;
  const std::string& placement;
  const std::string& itemId;
  bool effect;

  /// False when the value does not have the form that the kind asks for.
  bool Run(RewardType type) const;

  // The methods that return bool can reject a value of the wrong form. The void ones have no way
  // to report one, and Run counts them as done.
  bool Wealth(WealthType type, int multiplier = 1) const;
  bool Interior() const;
  void Recipe() const;
  void Menu() const;
  void Customer() const;
  void Rude() const;
  void Special() const;
  bool Puzzle() const;
  bool Lesson() const;
  void ShopOffer() const;
  bool EventOffer() const;
};

// The player's top menu price after the current benefits, used as the multiplier for
// `gold_max_menu`. If it comes to 250, a value of "3" pays 750.
int TopMenuPay() {
  return CurrentBenefits().GetGoldWithBenefit(UserMenuLoader::Instance().GetMaxPriceMenu());
}

bool Grant::Wealth(WealthType type, int multiplier) const {
  const std::optional<int> number = ParseInt(value);
  // Checked before anything is added, so a value that is no number leaves the player's wealth as
  // it was.
  if (!number) return false;
  const int amount = SaturatingMul(*number, multiplier);
  User& user = User::Instance();
  if (type == WealthType::gold) user.AddGold(amount, placement, itemId);
  if (type == WealthType::crystal) user.AddCrystal(amount, placement, itemId);
  if (type == WealthType::follow) user.AddFollow(amount);
  // The amount is already the player's, and the rest is display. Either icons fly from
  // `rewardPos`, or the counter is refreshed directly. Without a StateMgr, as in the title scene,
  // nothing is drawn.
  if (WealthMgr* wealth = WealthMgr::Instance(); wealth && effect) {
    wealth->ShowWealthUIEffect(type, rewardPos, amount);
  } else if (StateMgr::Instance()) {
    RefreshCounter(type);
  }
  return true;
}

bool Grant::Interior() const {
  const auto piece = InteriorAtPlace::Parse(value);
  if (!piece) return false;
  UserInteriorLoader& interiors = UserInteriorLoader::Instance();
  interiors.AddUserInterior(piece->facilityType, piece->placeType, piece->key);
  // Puts the new piece in its place at once, so the player does not only own it but sees it.
  interiors.SetUpInterior(piece->facilityType, piece->placeType, piece->key);
  return true;
}

void Grant::Recipe() const {
  // AddRecipe stands first in the test, so the recipe is added whether or not there is an effect.
  // Only the announcement and the panel below depend on `effect`.
  if (!UserRecipeLoader::Instance().AddRecipe(value, false) || !effect) return;
  const RecipeData* recipe = RecipeLoader::Instance().GetRecipeData(value);
  AnnounceUnlock(recipe, RefreshArea);
  const AreaMgr* areas = AreaMgr::Instance();
  // In the puzzle area the recipe panel is switched to the new recipe right away. MatchGameMgr is
  // used without a check there, on the ground that this area has one.
  if (recipe && areas && areas->curAreaType == AreaType::match_game) {
    MatchGameRecipePanel& panel = *MatchGameMgr::Instance()->worldCanvas->matchGameRecipePanel;
    panel.SetReicpeData(*recipe);
    panel.UpdatePanel();
  }
}

void Grant::Menu() const {
  if (!UserMenuLoader::Instance().AddMenu(value) || !effect) return;
  AnnounceUnlock(MenuLoader::Instance().GetMenuData(value));
}

void Grant::Customer() const {
  if (!UserCustomerLoader::Instance().AddCustomer(value, effect, effect) || !effect) return;
  AnnounceUnlock(CustomerLoader::Instance().GetCustomerData(value));
}

void Grant::Rude() const {
  const bool isNew = UserRudeCustomerLoader::Instance().AddCustomer(value);
  Log::Info("    case RewardType.rude rewardValue : {}", value);
  if (!isNew) return;
  // `effect` decides only about the announcement. A new rude customer is invited to the bakery
  // either way, provided that the scene has a manager for it.
  if (effect) AnnounceUnlock(RudeCustomerLoader::Instance().GetRudeCustomerData(value));
  if (auto* mgr = RudeCustomerMgr::Instance()) mgr->Invite(FacilityType::bakery, value);
}

void Grant::Special() const {
  // A customer that the loader does not take as new is not invited again.
  if (!UserSpecialCustomerLoader::Instance().AddCustomer(value)) return;
  if (auto* mgr = SpecialCustomerMgr::Instance()) mgr->Invite(FacilityType::bakery, value);
}

bool Grant::Puzzle() const {
  // An unknown name and the text "count" both end up as `count`, which is no puzzle, so one test
  // turns both away.
  const auto type = ParseEnum<MatchGameType>(value).value_or(MatchGameType::count);
  if (type == MatchGameType::count) return false;
  UserMatchGameLoader::Instance().AddMatchGame(type);
  return true;
}

bool Grant::Lesson() const {
  const auto type = ParseEnum<TutorialType>(value);
  if (!type) return false;
  // The main quest window and the unlock announcements are closed first, so that neither is in the
  // way of the tutorial. Each manager is optional, and without a TutorialMgr the grant still
  // counts as done.
  if (const QuestMgr* quests = QuestMgr::Instance()) quests->mainQuestCanvas->CloseBtn();
  if (UnlockMgr* announcements = UnlockMgr::Instance()) announcements->CloseCanvas();
  if (TutorialMgr* tutorials = TutorialMgr::Instance()) {
    // The callback captures nothing, so it can run after this Grant is gone.
    tutorials->StartTutorial(*type, [] {
      Log::Info("Callback StartTutorial");
      RefreshArea();
    });
  }
  return true;
}

void OpenOffer(PopupType type, const std::string& name) {
  const PopupMgr* popups = PopupMgr::Instance();
  // Without a popup manager, or a popup of this type, the offer is skipped without an error.
  if (BasePopupCanvas* offer = popups ? popups->GetBasePopupCanvas(type) : nullptr) {
    offer->OpenCanvas(name);
  }
}

void Grant::ShopOffer() const {
  // This is the switch that an `active_function` reward with the value "shop" turns on. Where both
  // come in one list, that reward has to be granted first, or the offer does not open. A closed
  // shop is not treated as a bad value.
  if (SaveLoader::Instance().GetBool(NameOf(FunctionType::shop))) {
    OpenOffer(PopupType::shopPBPackag, value);
  }
}

bool Grant::EventOffer() const {
  const auto type = ParseEnum<ThemaEventType>(value);
  if (!type) return false;
  // Out of season nothing opens, yet the result is still true. False is kept for names that are no
  // event.
  if (ThemaEventLoader::Instance().CheckEventSeason(*type)) {
    OpenOffer(PopupType::themaEventPB, value);
    if (ThemaEventMgr* events = ThemaEventMgr::Instance()) events->UpdateMgr();
  }
  return true;
}

bool Grant::Run(RewardType type) const {
  // Every kind is listed and there is no `default`, so a compiler that warns about unhandled enum
  // values will point here when a kind is added. Cases that break count as success.
  switch (type) {
    case RewardType::gold: return Wealth(WealthType::gold);
    case RewardType::gold_max_menu: return Wealth(WealthType::gold, TopMenuPay());
    case RewardType::crystal: return Wealth(WealthType::crystal);
    case RewardType::follow: return Wealth(WealthType::follow);
    case RewardType::interior: return Interior();
    case RewardType::match_game: return Puzzle();
    case RewardType::tutorial: return Lesson();
    case RewardType::event_pb_package: return EventOffer();
    case RewardType::shop_pb_package: ShopOffer(); break;
    case RewardType::recipe: Recipe(); break;
    case RewardType::menu: Menu(); break;
    case RewardType::customer: Customer(); break;
    case RewardType::rude: Rude(); break;
    case RewardType::special: Special(); break;
    case RewardType::all_match_game_reset:
      UserMatchGameLoader::Instance().ResetMatchGame(MatchGameType::match_baking);
      UserMatchGameLoader::Instance().ResetMatchGame(MatchGameType::match_coffee);
      break;
    case RewardType::active_function:
      // The value is itself the save key, so "bakery_showcase" turns on the switch of that name.
      // The area is refreshed afterwards, once the switch is set.
      SaveLoader::Instance().SetBool(value, true);
      RefreshArea();
      break;
    // Only the login reward hands these out, and does so itself.
    case RewardType::expert:
    case RewardType::ingredient:
    case RewardType::all_ingredient: break;
  }
  return true;
}

}  // namespace

void RewardData::ReceiveReward(Vec2 rewardPos, const std::string& placement,
                               const std::string& itemId, bool effect) const {
  // A copy: a grant can redraw the panel that holds this record.
  const RewardData reward = *this;
  // A value of the wrong form is only logged. Nothing is returned or thrown, so callers such as
  // QuestClearBtn::Pay carry on as if the reward had been paid.
  if (!Grant{reward.rewardValue, rewardPos, placement, itemId, effect}.Run(reward.rewardType)) {
    Log::Error("\"{}\" is no value for a {} reward", reward.rewardValue, reward.rewardType);
  }
}
