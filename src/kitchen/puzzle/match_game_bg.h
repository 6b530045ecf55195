#pragma once

#include <array>

#include "engine/scene/component.h"
#include "kitchen/puzzle/match_game_type.h"

class Animator;
enum class AreaType;

/// A figure that strolls to and fro behind the board for as long as it is shown. Only scenery.
class MatchGameExpert : public Component {
 public:
  /// Has the clips "idle" and "walk".
  Animator* animator = nullptr;
  /// The ends of its line, which runs at the height of the first.
  std::array<Node*, 2> moveRange{};

 private:
  void OnEnable() override { StartExpert(); }
  void StartExpert();
  Routine ProcessMoveExpert();
};

/// The scenery of one puzzle.
class MatchGameBg : public Component {
 public:
  explicit MatchGameBg(MatchGameType type) : matchGameType(type) {}

  void ActiveBg(bool active) { SetActive(active); }
  void StartMatchGame(MatchGameType type) { ActiveBg(type == matchGameType); }
  void StartSwitch(AreaType area);

  const MatchGameType matchGameType;
};
