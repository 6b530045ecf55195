#pragma once

#include "engine/scene/component.h"

class Label;
enum class AreaType;
struct MatchGameData;
struct UserMatchGameState;

/// Shows the turns left, and counts down the seconds to the next one that comes back.
class MatchGameTurnPanel : public Component {
 public:
  void InitPanel();
  void StartMatchGame(const MatchGameData& puzzle);
  void StartSwitch(AreaType area);
  void FinishSwitch(AreaType area);
  /// Also collects the turns that have come back.
  void UpdatePanel();

  Label* countText = nullptr;
  Label* timeText = nullptr;
  /// Holds `timeText`; hidden while the turns are full.
  Node* timerObj = nullptr;
  /// Rises from `startRectTr` to `endRectTr` when a turn arrives.
  Label* turnUpText = nullptr;
  Node* startRectTr = nullptr;
  Node* endRectTr = nullptr;

 private:
  void OnApplicationFocus(bool focused) override;
  void Refill();
  bool IsRefilling() const;
  int RemainingSec() const;
  void StopCountdown();
  Routine ProcessDuraction();
  Routine ProcessTurnUp();

  const MatchGameData* mGData = nullptr;
  UserMatchGameState* userMGState = nullptr;
  RoutineHandle durCor;
};
