#pragma once

#include "engine/scene/component.h"
#include "kitchen/puzzle/match_game_type.h"
#include "world/areas/area_type.h"

/// False for a puzzle without a row in the catalogue: its buttons do nothing.
bool CanEnterPuzzle(MatchGameType type);
/// What a tap on any puzzle button does: counts and reports the play, clicks, and enters. Inside
/// the puzzle, `from` is ignored and the running visit's way back is kept.
void EnterPuzzle(MatchGameType type, AreaType from);
/// Only the entering, behind the loading screen, of a puzzle that can be entered.
void LoadPuzzle(MatchGameType type, AreaType from, float loadingSec);

/// Makes the button on its node enter a puzzle, whatever turns it has left.
class MatchGameOpenBtn : public Component {
 public:
  MatchGameOpenBtn(MatchGameType type, AreaType areaType) : type(type), areaType(areaType) {}

  /// Binds the tap, once however often it runs.
  void InitBtn();
  void ActiveBtn(bool active) { SetActive(active); }
  void OnClickedBtn() { EnterPuzzle(type, areaType); }

  MatchGameType type;
  /// Where the puzzle returns to.
  AreaType areaType;
};
