// The commands that proofread a window once for each table row that it can show. They open it
// directly, since it would take days of play to reach them all by taps.

#include "characters/book/book_mgr.h"
#include "characters/book/char_info_canvas.h"
#include "characters/customers/customer_catalogue.h"
#include "characters/experts/expert_catalogue.h"
#include "characters/rude/rude_customer_catalogue.h"
#include "characters/special/special_customer_catalogue.h"
#include "kitchen/menus/menu_catalogue.h"
#include "kitchen/menus/menu_windows.h"
#include "kitchen/recipes/recipe_catalogue.h"
#include "kitchen/recipes/recipe_making.h"
#include "playtest/command.h"
#include "progression/quests/main_quest_catalogue.h"
#include "shop/interiors/interior_catalogue.h"
#include "shop/interiors/interior_info_mgr.h"
#include "world/facilities/facility_catalogue.h"

namespace playtest {
namespace {

// Expects the row's window to be open already. The title starts with rows/, so once an album
// folder is set the picture goes to rows/KEY.png inside it.
void ProofreadAndClose(Session& session, std::string_view row) {
  Command::RunLine(session, fmt::format("proofread rows/{}", row));
  Command::RunLine(session, "key escape");
}

// Ordinary, special and rude customers come from separate tables and have separate open calls, but
// all are shown on the one canvas of the book. The caller must have checked that the book manager
// exists.
void ProofreadVisitors(Session& session) {
  CharInfoCanvas& pages = *BookMgr::Instance()->charInfoCanvas;
  for (const CustomerData& row : CustomerLoader::Instance().GetCustomerDatas()) {
    pages.OpenCustomer(row);
    ProofreadAndClose(session, row.key);
  }
  for (const auto& row : SpecialCustomerLoader::Instance().GetSpecialCustomerDatas()) {
    pages.OpenSpeicalCustomer(row);
    ProofreadAndClose(session, row.key);
  }
  for (const auto& row : RudeCustomerLoader::Instance().GetRudeCustomerDatas()) {
    pages.OpenRudeCustomer(row);
    ProofreadAndClose(session, row.key);
  }
}

// Goes by taps, unlike the other tables here: the staff button opens the list, and each portrait
// opens that expert's window.
void ProofreadExperts(Session& session) {
  Command::RunLine(session, "tap StaffBtn");
  for (const ExpertData& row : ExpertLoader::Instance().GetExpertDatas()) {
    // The row may be scrolled out of view, where a tap could not reach it.
    Command::RunLine(session, fmt::format("scroll-to {}/Portrait", row.key));
    Command::RunLine(session, fmt::format("tap {}/Portrait", row.key));
    ProofreadAndClose(session, row.key);
  }
  // Closes the list itself, since each escape inside the loop was spent on an expert's window.
  Command::RunLine(session, "key escape");
}

void ProofreadFood(Session& session) {
  for (const MenuData* menu : MenuLoader::Instance().GetMenuDatas()) {
    MenuInfoMgr::Instance()->OpenMenuSimple(*menu);
    ProofreadAndClose(session, menu->key);
  }
  for (const MenuType type : {MenuType::bread, MenuType::coffee}) {
    for (const RecipeData& recipe : RecipeLoader::Instance().GetRecipeDatas(type)) {
      RecipeInfoMgr::Instance()->OpenRecipe(recipe);
      ProofreadAndClose(session, recipe.key);
    }
  }
}

void ProofreadFurniture(Session& session) {
  for (const FacilityType facility : EnumValues<FacilityType>()) {
    // Null for a facility without a group of places, which is then passed over.
    const auto* slots = FacilityLoader::Instance().GetInteriorPlaceGroupDatas(facility);
    if (!slots) continue;
    for (const InteriorPlaceData& place : slots->interiorPlaceDatas) {
      InteriorInfoMgr::Instance()->OpenInteriorInfo(place);
      ProofreadAndClose(session, NameOf(place.placeType));
    }
  }
}

const Command kProofreadRows("proofread-rows", [](Session& session, const Arguments&) {
  // This one check stands for all the window managers used below, which are dereferenced without a
  // check of their own.
  if (!BookMgr::Instance()) throw Failure("the windows are in the bakery scene");
  ProofreadVisitors(session);
  ProofreadExperts(session);
  ProofreadFood(session);
  ProofreadFurniture(session);
});

// Gives each quest a fresh start with a save that names it as the current one, then proofreads
// first the HUD and then the quest's window.
const Command kProofreadQuests("proofread-quests", [](Session& session, const Arguments&) {
  // The keys are copied out first, so the loop does not lean on the loader's rows while Restart
  // replaces the runtime.
  std::vector<std::string> quests;
  for (const auto& row : MainQuestLoader::Instance().GetMainQuestDatas()) quests.push_back(row.key);
  for (const std::string& quest : quests) {
    session.Restart();
    // Doubled braces are how fmt writes single ones: for quest q1 the value is
    // [{"key":"q1","count":0,"clear":false}]. It is set after the restart and before the game
    // starts, so that the start finds it.
    Command::RunLine(
        session,
        fmt::format(R"(set tc_umqs text [{{"key":"{}","count":0,"clear":false}}])", quest));
    Command::RunLine(session, "start-settled");
    // The _hud ending keeps this title, and so its picture, apart from that of the window
    // proofread next.
    Command::RunLine(session, fmt::format("proofread rows/{}_hud", quest));
    Command::RunLine(session, "tap MainQuestPanel/Icon");
    ProofreadAndClose(session, quest);
  }
});

}  // namespace
}  // namespace playtest
