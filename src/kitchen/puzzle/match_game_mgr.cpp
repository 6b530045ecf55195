/*
 * Runs a puzzle visit from entry to the last turn. `StartMatchGame` clears what the previous visit
 * left, then sets up the screens, the field and the pieces. In play, `Update` turns a touch that
 * begins and ends on one piece into a tap; `TouchedItem` admits it, and `MatchItem` credits the
 * ingredients and starts the refill and, unless an ad piece was tapped, the flight of icons to the
 * counters. `startMatch` bars further taps until the refill is done, but does not wait for the
 * icons.
 */
#include "kitchen/puzzle/match_game_mgr.h"

#include <algorithm>

#include "core/player/quest_progress.h"
#include "core/player/user_ingredient_loader.h"
#include "core/player/user_main_quest_loader.h"
#include "core/player/user_match_game_loader.h"
#include "core/popups/popup_mgr.h"
#include "core/sound/sound_mgr.h"
#include "engine/base/saturate.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "kitchen/ingredients/ingredient_catalogue.h"
#include "kitchen/ingredients/ingredient_flight.h"
#include "kitchen/ingredients/ingredient_mgr.h"
#include "kitchen/ingredients/pending_icons.h"
#include "kitchen/puzzle/ingredient_counters.h"
#include "kitchen/puzzle/item_mgr.h"
#include "kitchen/puzzle/match_game_bg.h"
#include "kitchen/puzzle/match_game_canvas.h"
#include "kitchen/puzzle/match_game_catalogue.h"
#include "kitchen/puzzle/puzzle_results.h"
#include "kitchen/puzzle/turn_panel.h"
#include "services/notifications/notification_mgr.h"
#include "world/areas/area_mgr.h"
#include "world/camera/camera_mgr.h"

namespace {

constexpr int kTapsOfALongVisit = 10;
// Ten hours here and twelve below, both fixed: the puzzle's `maxCount` and `refillSec` play no
// part.
constexpr float kBakingRefilledSec = 36'000;
constexpr float kFruitRefilledSec = 43'200;
/// Less than this much short of the wanted height is a rounding of the camera's fit.
constexpr float kFitSlack = 0.01f;

bool InPuzzleArea() { return AreaMgr::Instance()->curAreaType == AreaType::match_game; }

// Empty for a puzzle that leaves the current music playing. Both `StartMatchGame` and
// `RestoreMusic` ask here, so a type added here is covered at both ends.
std::optional<SoundBGMName> OwnMusicOf(MatchGameType type) {
  if (type == MatchGameType::e_christmas) return SoundBGMName::puzzle_christmas;
  if (type == MatchGameType::e_halloween) return SoundBGMName::puzzle_helloween;
  return std::nullopt;
}

void ScheduleTurnsFull(MatchGameType type) {
  NotificationMgr& notifications = *NotificationMgr::Instance();
  if (type == MatchGameType::match_baking) {
    notifications.AddNotification(NotificationType::full_bakery_ingredient, kBakingRefilledSec);
  } else if (type == MatchGameType::match_fruit) {
    notifications.AddNotification(NotificationType::full_fruit_ingredient, kFruitRefilledSec);
  }
}

Item* ItemUnder(Vec2 worldPoint) {
  const Collider* hit = Collider::FirstAt(worldPoint, Item::kTag);
  return hit ? hit->GetNode().Get<Item>() : nullptr;
}

}  // namespace

void MatchGameMgr::InitMgr() {
  worldCanvas->InitCanvas();
  matchGameCanvas->InitCanvas();
  chargeCountCanvs->InitCanvas();
  doubleIngredientCanvas->InitCanvas();
  fieldMgr->InitMgr();
  // Comes after the field, whose `squares` give the size of the array of pieces.
  itemMgr->InitMgr();
}

void MatchGameMgr::UpdateMgr() { worldCanvas->UpdateCanvas(); }

void MatchGameMgr::StartSwitch(AreaType area) {
  worldCanvas->StartSwitch(area);
  matchGameCanvas->StartSwitch(area);
  for (MatchGameBg* bg : matchGameBg) bg->StartSwitch(area);
  if (area != AreaType::match_game) RestoreMusic();
}

void MatchGameMgr::FinishSwitch(AreaType area) { worldCanvas->FinishSwitch(area); }

void MatchGameMgr::StartMatchGame(MatchGameType type, AreaType from) {
  const MatchGameData* puzzle = MatchGameLoader::Instance().GetMatchGameData(type);
  // Leaves before anything is changed, so an unknown type does not disturb the puzzle in play.
  if (!puzzle) return Log::Error("There is no puzzle {}", type);

  curMatchGameType = type;
  matchGameData = puzzle;
  // Kept only when coming from outside, so going from one puzzle to another still remembers the
  // area before both.
  if (!InPuzzleArea() && from != AreaType::match_game) fromAreaType = from;
  if (const auto music = OwnMusicOf(type)) SoundMgr::Instance()->PlayBGM(*music);
  UserMatchGameLoader::Instance().StartMatchGame(type);
  userMatchGameState = &UserMatchGameLoader::Instance().GetUserMatchGameState(type);

  // The last visit may have ended in the middle of a tap, or with a window open.
  StopAllRoutines();
  ForgetTouch();
  // `StopAllRoutines` may have cut off `WaitFailing`, which normally clears this flag; left true,
  // it would refuse every tap of the new visit.
  startMatch = false;
  doubleIngredientCanvas->ActiveCanvas(false);
  chargeCountCanvs->StartMatchGame(type);

  matchTouchCount = 0;
  doubleChance = false;
  takenIngredientStates.clear();
  for (const MatchGameItemData& entry : puzzle->matchGameItemDatas) {
    // `AddTakenIngredient` only raises entries that exist, so each ingredient gets its entry here.
    takenIngredientStates.push_back({type, entry.ingredientKey});
  }

  FitToScreen();
  for (MatchGameBg* bg : matchGameBg) bg->StartMatchGame(type);
  worldCanvas->StartMatchGame(*puzzle);
  fieldMgr->StartMatchGame();
  itemMgr->StartMatchGame(type);
  ScheduleTurnsFull(type);
  // No switch follows to draw the screens.
  if (InPuzzleArea()) UpdateMgr();
}

void MatchGameMgr::FitToScreen() {
  // A phone a little squatter than 9:16 still shows the field's width, and so less height.
  // A camera with no field to fit shows nothing to fit to.
  const float shown = CameraMgr::Instance()->GetRestHeight();
  // With `shownHeight` 10, a camera showing 9 gives a scale of 0.9, while 9.995 falls within the
  // slack and keeps 1. A taller view does not enlarge the board.
  const bool squat = shown > 0 && shown < shownHeight - kFitSlack;
  GetNode().SetScale(squat ? shown / shownHeight : 1.0f);
}

bool MatchGameMgr::HasTurns() const { return userMatchGameState && userMatchGameState->count > 0; }

bool MatchGameMgr::IsLongVisit() const { return matchTouchCount >= kTapsOfALongVisit; }

void MatchGameMgr::RestoreMusic() const {
  if (OwnMusicOf(curMatchGameType)) SoundMgr::Instance()->PlayBGM(SoundBGMName::main);
}

void MatchGameMgr::AddTakenIngredient(const std::string& key, int c) {
  for (TakenIngredientState& taken : takenIngredientStates) {
    if (taken.key == key) taken.count = SaturatingAdd(taken.count, c);
  }
}

// The pointer leads into `takenIngredientStates`, which the next `StartMatchGame` clears, so it
// must not be kept beyond the visit.
TakenIngredientState* MatchGameMgr::GetTakenIngredientState(const std::string& key) {
  const auto found = std::ranges::find(takenIngredientStates, key, &TakenIngredientState::key);
  return found == takenIngredientStates.end() ? nullptr : &*found;
}

void MatchGameMgr::Update() {
  const Input& input = Input::Instance();
  const Touch* touch = input.CurrentTouch();
  if (!touch) return;

  // A touch that ends during a match or over the UI makes no tap, but is still forgotten below.
  if (!startMatch && !input.IsPointerOverUI()) {
    const Vec2 worldPoint = Camera::Main()->ScreenToWorldPoint(touch->position);
    if (touch->phase == TouchPhase::began) StartTouch(worldPoint);
    if (touch->phase == TouchPhase::ended) EndTouch(worldPoint);
  }
  // Piece objects are reused, so one remembered from this touch must not meet the next.
  if (touch->phase == TouchPhase::ended || touch->phase == TouchPhase::canceled) ForgetTouch();
}

void MatchGameMgr::StartTouch(Vec2 worldPoint) {
  ForgetTouch();
  startItem = ItemUnder(worldPoint);
  if (startItem) startItem->itemSpriteMgr->SetPressed(true);
}

void MatchGameMgr::EndTouch(Vec2 worldPoint) {
  // Sliding off the piece before letting go calls the tap off.
  if (startItem && startItem == ItemUnder(worldPoint)) startItem->TouchedItem();
}

void MatchGameMgr::ForgetTouch() {
  if (Item* item = std::exchange(startItem, nullptr)) item->itemSpriteMgr->SetPressed(false);
}

void MatchGameMgr::TouchedItem(Item& item, Action callback) {
  if (startMatch) return Log::Info("MatchGame TouchedItem startMatch ");
  PlaySound(SoundEffectName::pick_ingredient);
  // Ad pieces cost no turn, so they still work at zero. A refused tap does not run `callback`.
  if (!HasTurns() && !item.IsAdItem()) return ShowToast("message_lack_turn");
  startMatch = true;
  MatchItem(item, std::move(callback));
}

void MatchGameMgr::MatchItem(Item& item, Action callback) {
  const int collected = item.CheckMatches();
  const int yield = doubleChance ? 2 : 1;
  // The tap counts down once however many pieces it takes: 4 collected at a yield of 2 tell the
  // quests 8.
  if (!item.IsAdItem()) SpendTurn(collected * yield);

  std::vector<MatchItemInfo> matchedItemList;
  for (Item* matched : matchedSquares) {
    // `DestroyItemStart` has to leave the position and `itemData` in place, since both are read
    // right after it.
    matched->DestroyItemStart();
    if (matched->IsAdItem() || !matched->itemData) continue;
    const MatchItemInfo entry{matched->GetNode().Position(), matched->itemData->ingredientKey};
    matchedItemList.insert(matchedItemList.end(), yield, entry);
  }
  // Once for each ingredient, not for each piece: every credit writes the save.
  for (const MatchGameItemData& yielded : matchGameData->matchGameItemDatas) {
    // Three pieces of one ingredient at a yield of 2 left 6 entries, which become one `Credit` of
    // 6.
    const auto count =
        std::ranges::count(matchedItemList, yielded.ingredientKey, &MatchItemInfo::key);
    if (count > 0) Credit(yielded.ingredientKey, static_cast<int>(count));
  }

  // The flights are not this area's: hiding it would leave their icons hanging on the screen.
  if (!item.IsAdItem()) AreaMgr::Instance()->StartRoutine(ProcessIngEffect(matchedItemList));
  // Belongs to this object, so the next `StartMatchGame` stops it; the flights, run by `AreaMgr`,
  // go on.
  StartRoutine(WaitFailing(std::move(callback)));
}

void MatchGameMgr::SpendTurn(int ingredientCount) {
  ++matchTouchCount;
  UserMatchGameLoader::Instance().CountDown();
  worldCanvas->turnPanel->UpdatePanel();

  CountForQuests(QuestMissionType::accum_ingredient, ingredientCount);
}

// The stock, this visit's takings and the main quest all take the same count, with any doubling
// already in it.
void MatchGameMgr::Credit(const std::string& key, int count) {
  UserIngredientLoader::Instance().AddUserIngredientState(key, count);
  AddTakenIngredient(key, count);
  UserMainQuestLoader::Instance().AddMainQuest(QuestMissionType::collect_ingredient, key, count);
}

Routine MatchGameMgr::WaitFailing(Action callback) {
  Answer<> refilled;
  fieldMgr->FallAndGenerateItems(refilled.Receiver());
  // No tap is accepted until the field answers through the receiver.
  co_await refilled;
  UpdateMgr();
  // Cleared first, since the callback may lead straight to the next tap.
  startMatch = false;
  callback();
}

// Takes its list by value, because the routine runs on after `MatchItem` and its local list are
// gone.
Routine MatchGameMgr::ProcessIngEffect(std::vector<MatchItemInfo> entries) {
  std::vector<IngredientTakeUIEffect*> ingTakeUIList;
  std::vector<MatchGameHavingIngredientStatePanel*> ingStatePanelList;
  PendingIcons pending;

  for (const MatchItemInfo& entry : entries) {
    auto* counter = worldCanvas->GetTakenIngredientStatePanel(entry.key);
    if (!counter) continue;
    // Listed once however many icons fly to it, so its effect is started once.
    if (std::ranges::count(ingStatePanelList, counter) == 0) ingStatePanelList.push_back(counter);
    const Vec2 start = Camera::Main()->WorldToScreenPoint(entry.pos);
    ingTakeUIList.push_back(&IngredientMgr::Instance()->ShowTakeIngredientUI(
        *counter->ingredientData, start, counter->ScreenPoint(), pending.Add()));
  }
  // Waits for the icons to appear before the first one moves; the same `pending` then tracks the
  // flights.
  co_await pending;

  for (IngredientTakeUIEffect* icon : ingTakeUIList) icon->StartMove(pending.Add());
  co_await pending;

  // When the player has left during the flight, only the display and the windows are skipped;
  // `MatchItem` has credited the ingredients already.
  if (!InPuzzleArea()) co_return;
  for (auto* counter : ingStatePanelList) counter->StartGetEffect();
  UpdateMgr();
  CheckOutOfTurns();
}

void MatchGameMgr::CheckOutOfTurns() {
  // Flights of several taps can end one after another, so a `chargeCountCanvs` that is already
  // open is left alone.
  if (HasTurns() || chargeCountCanvs->IsActive()) return;
  // Running out on the 7th paid tap goes straight to the results. On the 12th, `chargeCountCanvs`
  // opens first, and the results follow only if its answer is `fail`.
  if (!IsLongVisit()) return doubleIngredientCanvas->OpenCanvas();
  chargeCountCanvs->OpenCanvas([this](CallbackResult answer) {
    if (answer == CallbackResult::fail) doubleIngredientCanvas->OpenCanvas();
  });
}
