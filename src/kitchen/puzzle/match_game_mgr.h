#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/scene_singleton.h"
#include "kitchen/puzzle/match_game_type.h"
#include "world/areas/area.h"

class FieldMgr;
class Item;
class ItemMgr;
class MatchGameBg;
class MatchGameCanvas;
class MatchGameChargeCountCanvas;
class MatchGameDoubleIngredientCanvas;
class MatchGameWorldCanvas;
struct MatchGameData;
struct UserMatchGameState;

/// How many of one ingredient this visit has yielded.
struct TakenIngredientState {
  MatchGameType matchGameType{};
  std::string key;
  int count = 0;
};

/// One icon to fly, from the world position of the piece that yielded it.
struct MatchItemInfo {
  Vec2 pos;
  std::string key;
};

/// Runs a visit to a puzzle: takes taps on the board, spends a turn for each, credits what it
/// removes, and offers more turns or shows the results when they run out.
class MatchGameMgr : public SceneSingleton<MatchGameMgr, AreaSubMgr> {
 public:
  void InitMgr() override;
  void UpdateMgr() override;
  void StartSwitch(AreaType area) override;
  void FinishSwitch(AreaType area) override;

  /// Starts a visit that will return to `from`; the caller then switches to the puzzle's area.
  /// Inside the puzzle, the new visit replaces the running one and keeps its way back.
  void StartMatchGame(MatchGameType type, AreaType from);
  void TouchedItem(Item& item, Action callback);

  void AddTakenIngredient(const std::string& key, int c);
  /// Null when this puzzle does not yield the ingredient.
  TakenIngredientState* GetTakenIngredientState(const std::string& key);

  bool HasTurns() const;
  /// Whether the visit has had taps enough to earn the ad offers and the invited customers.
  bool IsLongVisit() const;
  /// Ends a seasonal puzzle's own music.
  void RestoreMusic() const;

  /// The height of the world that the board and its panels need to be seen whole; where the
  /// screen shows less, this node and the scenery, board and panels under it shrink to fit.
  float shownHeight = 0;
  FieldMgr* fieldMgr = nullptr;
  ItemMgr* itemMgr = nullptr;
  MatchGameCanvas* matchGameCanvas = nullptr;
  MatchGameWorldCanvas* worldCanvas = nullptr;
  MatchGameChargeCountCanvas* chargeCountCanvs = nullptr;
  MatchGameDoubleIngredientCanvas* doubleIngredientCanvas = nullptr;
  std::vector<MatchGameBg*> matchGameBg;

  // The visit. Its two records are null before the first.
  MatchGameType curMatchGameType{};
  const MatchGameData* matchGameData = nullptr;
  UserMatchGameState* userMatchGameState = nullptr;
  AreaType fromAreaType{};
  std::vector<TakenIngredientState> takenIngredientStates;
  /// Every piece yields two.
  bool doubleChance = false;
  /// The taps that spent a turn.
  int matchTouchCount = 0;

  // The tap.
  std::vector<Item*> matchedSquares;
  /// From an accepted tap until the board is full again. No touch is read meanwhile.
  bool startMatch = false;

 private:
  void Update() override;
  void FitToScreen();
  void StartTouch(Vec2 worldPoint);
  void EndTouch(Vec2 worldPoint);
  void ForgetTouch();

  void MatchItem(Item& item, Action callback);
  void SpendTurn(int ingredientCount);
  void Credit(const std::string& key, int count);
  Routine WaitFailing(Action callback);
  Routine ProcessIngEffect(std::vector<MatchItemInfo> entries);
  void CheckOutOfTurns();

  /// The piece that the finger came down on.
  Item* startItem = nullptr;
};
