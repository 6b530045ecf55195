/*
 * Carries out the panel's cheats by changing the player's records, the game's speed, ad skipping
 * and what UI is shown. Apart from its pointers, the class keeps just speed and showUI; the other
 * switches are flipped where they live. The status line is read back from those places, so
 * ShowStatus has to come after the change.
 */
#include "services/developer/test_mgr.h"

#include "characters/customers/customer.h"
#include "characters/customers/customer_catalogue.h"
#include "characters/customers/customer_emotions.h"
#include "characters/customers/customer_mgr.h"
#include "core/hud/currency_bar.h"
#include "core/hud/main_ui.h"
#include "core/player/user.h"
#include "core/player/user_facility_loader.h"
#include "core/player/user_ingredient_loader.h"
#include "core/player/user_match_game_loader.h"
#include "engine/base/clocks.h"
#include "engine/base/random.h"
#include "engine/base/saturate.h"
#include "engine/ui/label.h"
#include "framework/core/build_setting.h"
#include "kitchen/puzzle/match_game_catalogue.h"
#include "services/ads/ads_helper.h"
#include "services/developer/debug.h"
#include "services/developer/puzzle_overlay.h"
#include "services/photos/capture_mgr.h"
#include "world/areas/area.h"
#include "world/areas/area_canvas.h"
#include "world/areas/area_mgr.h"
#include "world/invites/invite_mgr.h"

namespace {

constexpr int kCheatGold = 100'000'000;
constexpr int kCheatCrystals = 500;
constexpr int kCheatIngredients = 100;
constexpr float kTopSpeed = 10;

void AddFullPlays(MatchGameType type) {
  // A puzzle without a catalogue record is passed over; the others are credited with their own
  // maxCount.
  if (const MatchGameData* puzzle = MatchGameLoader::Instance().GetMatchGameData(type)) {
    UserMatchGameLoader::Instance().CountUp(type, puzzle->maxCount);
  }
}

const char* OnOff(bool on) { return on ? "on" : "off"; }

}  // namespace

void TestMgr::Start() {
  buttonsObj->SetActive(false);
  // The overlay stays hidden until StartSwitch or ToggleTestMode finds the player in the puzzle.
  miniGameTestCanvas->ActiveCanvas(false);
  testCanvasObj->SetActive(BuildSetting::IS_DEV());
}

void TestMgr::StartSwitch(AreaType area) {
  miniGameTestCanvas->ActiveCanvas(area == AreaType::match_game);
}

void TestMgr::TogglePanel() {
  buttonsObj->SetActive(!buttonsObj->IsActive());
  // The values can change while the panel is folded, so they are read again at each toggle.
  ShowStatus();
}

void TestMgr::ShowStatus() {
  statusText->SetText(fmt::format("Speed x{}, ad skip {}, test mode {}", GameTime::Scale(),
                                  OnOff(AdsHelper::IsSkippedRewardedVideoAds()),
                                  OnOff(User::Instance().isTest)));
}

void TestMgr::OnClickedGold() {
  User::Instance().AddGold(kCheatGold, "", "");
  User::Instance().AddCrystal(kCheatCrystals, "", "");
  // One update after both sums lets the display catch up with gold and crystals together.
  StateMgr::Instance()->UpdateGame();
}

void TestMgr::AddIng() {
  for (UserIngredientState* stock : UserIngredientLoader::Instance().GetUserIngredientStates()) {
    // The states are pointers to the live stock, so this changes it directly. Repeated taps stop
    // at the count's upper limit, where a plain sum would overflow.
    stock->count = SaturatingAdd(stock->count, kCheatIngredients);
  }
}

void TestMgr::OnClickedResetMiniGame() {
  // Baking turns need the puzzle to be owned, and coffee turns need an active garden. The last
  // puzzle has no such condition beyond its catalogue record.
  if (UserMatchGameLoader::Instance().GetUserMatchGameState(MatchGameType::match_baking).own) {
    AddFullPlays(MatchGameType::match_baking);
  }
  if (UserFacilityLoader::Instance().CheckActiveFacility(FacilityType::garden)) {
    AddFullPlays(MatchGameType::match_coffee);
  }
  AddFullPlays(MatchGameType::e_halloween);
  RefreshArea();
}

void TestMgr::OnClickedInvite() { InviteMgr::Instance()->Invite(FacilityType::bakery); }

void TestMgr::OnClickedRandomInvite() {
  // A null pick invites nobody.
  if (const CustomerData* kind = Random::Pick(CustomerLoader::Instance().GetCustomerDatas())) {
    InviteMgr::Instance()->Invite(FacilityType::bakery, kind->key);
  }
}

void TestMgr::OnClickedEmotion() {
  for (Customer* customer : CustomerMgr::Instance()->curCustomers) {
    // The list can hold customers who are inactive or have not come in yet, and these are left
    // out.
    if (customer->IsActive() && customer->entered) {
      customer->emotionMgr->PlayEmotion(EmotionType::happy);
    }
  }
}

void TestMgr::StartCapture() {
  // The photo itself is dropped; the cheat just logs whether the capture worked.
  const auto report = [](CallbackResult result, const Photo&) {
    DebugLoader::Log(result == CallbackResult::success ? "cResult : success" : "cResult : fail");
  };
  CaptureMgr::Instance()->CaptureScreenShot(report, CaptureMgr::kWholeScreen,
                                            CaptureMgr::kWholeScreen, 0, 0);
}

void TestMgr::NoAds() {
  AdsHelper::SetIsSkippedRewardedVideoAds(!AdsHelper::IsSkippedRewardedVideoAds());
  ShowStatus();
}

// Starting from 0, ten taps give 1, 2, 3 and so on up to 10, and further taps stay there.
void TestMgr::OnClickedSpeedUp() { SetSpeed(std::min(speed + 1, kTopSpeed)); }

void TestMgr::OnClickedResetSpeed() { SetSpeed(1); }

void TestMgr::SetSpeed(float scale) {
  speed = scale;
  GameTime::SetScale(speed);
  ShowStatus();
}

void TestMgr::OnClickedRemoveUI() {
  // One method both hides and restores. The flag is flipped first, and the canvases below then
  // follow its new value.
  showUI = !showUI;
  testCanvasObj->SetActive(showUI);
  // The puzzle has put these two away itself.
  if (AreaMgr::Instance()->curAreaType != AreaType::match_game) {
    StateMgr::Instance()->stateCanvas->ActiveCanvas(showUI);
    MainUIMgr::Instance()->mainUICanvas->ActiveCanvas(showUI);
  }
  // An area may have no canvas of its own.
  if (AreaCanvas* canvas = AreaMgr::Instance()->curArea->areaCanvas) canvas->ActiveCanvas(showUI);
}

void TestMgr::ToggleTestMode() {
  // This must be a reference, so that the flip reaches the user's own flag and the code below sees
  // the new value.
  bool& isTest = User::Instance().isTest;
  isTest = !isTest;
  // The overlay needs both test mode and the puzzle. Switched on elsewhere, test mode leaves it
  // hidden, and StartSwitch can show it once the player enters the puzzle.
  miniGameTestCanvas->ActiveCanvas(isTest &&
                                   AreaMgr::Instance()->curAreaType == AreaType::match_game);
  RefreshArea();
  ShowStatus();
}
