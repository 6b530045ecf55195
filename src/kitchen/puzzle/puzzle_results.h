#pragma once

#include <vector>

#include "core/callback_result.h"
#include "engine/scene/component.h"
#include "kitchen/puzzle/match_game_type.h"

class Label;
class MatchGameTakenIngredientStatePanel;

/// Offers five more turns for an ad, once in a visit.
class MatchGameChargeCountCanvas : public Component {
 public:
  void InitCanvas() { ActiveCanvas(false); }
  void ActiveCanvas(bool active) { SetActive(active); }
  void StartMatchGame(MatchGameType puzzle);
  /// Answers `fail` when declined, and at once when the offer has been made before.
  void OpenCanvas(ResultCallback callback);
  void OnClickedClose();
  void OnClickedYes();

 private:
  void Grant();

  bool opened = false;
  MatchGameType type{};
  ResultCallback endCallback;
};

/// The visit's results, and the way out of the puzzle. After a long visit that used up its turns,
/// an ad doubles the haul.
class MatchGameDoubleIngredientCanvas : public Component {
 public:
  void InitCanvas() { ActiveCanvas(false); }
  void ActiveCanvas(bool active) { SetActive(active); }
  void OpenCanvas();
  /// Back to the board.
  void OnClickedClose();
  void OnClickedExit();
  void OnClickedYes();

  std::vector<MatchGameTakenIngredientStatePanel*> takenIngredientStatePanels;
  Node* btnsObj = nullptr;
  Label* infoText = nullptr;
  Node* adBtn = nullptr;
  Node* closeBtn = nullptr;

 private:
  void DoubleTheHaul();
  Routine ProcessEffect();
};
