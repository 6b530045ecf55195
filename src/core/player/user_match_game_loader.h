#pragma once

#include <string>

#include "core/save/record_set.h"
#include "core/save/stored_form.h"
#include "engine/scene/singleton.h"
#include "kitchen/puzzle/match_game_type.h"

/// What is saved of one puzzle.
struct UserMatchGameState {
  MatchGameType type{};
  bool own = false;
  int count = 0;                  ///< Plays left.
  std::string lastRefillTimeStr;  ///< When the refill period began; empty while none runs.

  MatchGameType Id() const { return type; }

  RECORD_FIELDS(type, own, count, lastRefillTimeStr);
  static constexpr StoredForm kStoredForm{.identity = {"type"}, .optional = "lastRefillTimeStr"};
};

/// Which puzzles the player may play, and the plays left of each, which come back over time.
class UserMatchGameLoader : public Singleton<UserMatchGameLoader> {
 public:
  static constexpr const char* USER_MATCH_GAME_STATE = "tc_umgs";

  UserMatchGameLoader();

  /// Reads the save again; records handed out before are gone.
  void Init();

  /// Finds or creates the record. A new one goes out with the next save.
  UserMatchGameState& GetUserMatchGameState(MatchGameType type);
  /// The puzzle being played; null before the first `StartMatchGame`.
  UserMatchGameState* GetUserMatchGameState() { return userMGState; }
  const RecordSet<UserMatchGameState>& GetUserMatchGameStates() const {
    return userMatchGameStates;
  }

  void AddMatchGame(MatchGameType type);
  bool CheckAbleToPlay(MatchGameType type);
  void StartMatchGame(MatchGameType type);

  /// Adds the plays that have come back since the last check.
  void CheckCount(MatchGameType type);
  /// Takes one play of the puzzle being played.
  void CountDown();
  void CountDown(MatchGameType type, int c);
  /// May go beyond the puzzle's maximum.
  void CountUp(MatchGameType type, int c);
  /// Fills the plays up to the maximum.
  void ResetMatchGame(MatchGameType type);

 private:
  void SaveData();

  RecordSet<UserMatchGameState> userMatchGameStates;
  UserMatchGameState* userMGState = nullptr;
};
