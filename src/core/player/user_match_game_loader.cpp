/*
 * Counts the plays left for each puzzle and gives them back as time passes. No timer runs in the
 * background: StartMatchGame calls CheckCount, which works out the plays earned since the stored
 * refill time. CountDown starts that period, and reaching the maximum ends it by emptying the
 * time. StartMatchGame also sets the current puzzle that the CountDown without arguments draws on.
 */
#include "core/player/user_match_game_loader.h"

#include <algorithm>
#include <cmath>

#include "core/player/user.h"
#include "core/save/stored_records.h"
#include "core/time/time_mgr.h"
#include "engine/base/saturate.h"
#include "kitchen/puzzle/match_game_catalogue.h"
#include "services/analytics/analytics.h"

namespace {

/// Adds a play for each whole period since the refill time, and carries the rest of a period over.
/// A clock set back gives a negative number of periods, and takes plays away.
void Refill(UserMatchGameState& state, const MatchGameData& puzzle) {
  const TimeMgr& time = TimeMgr::Instance();
  const DateTime now = time.GetCurTime();
  const auto elapsed =
      static_cast<float>(now.SecondsSince(time.ParseDateTime(state.lastRefillTimeStr)));
  // At least one second, so that a period of 0 in the table cannot cause a division by zero.
  const auto period = static_cast<float>(std::max(puzzle.refillSec, 1));
  // With a period of 600 seconds and 1500 elapsed, 2 plays are gained and the rest is 300. The
  // refill time then becomes 300 seconds ago, so the next play is due in another 300.
  const int gained = TruncateToInt(elapsed / period);
  state.count = std::max(0, SaturatingAdd(state.count, gained));
  if (state.count < puzzle.maxCount) {
    const int rest = TruncateToInt(std::fmod(elapsed, period));
    state.lastRefillTimeStr = time.DateTimeToString(now.AddSeconds(-rest));
  } else {
    // Plays earned beyond the maximum are dropped, and with the time emptied no period runs until
    // the next CountDown.
    state.count = puzzle.maxCount;
    state.lastRefillTimeStr.clear();
  }
}

}  // namespace

UserMatchGameLoader::UserMatchGameLoader() { Init(); }

void UserMatchGameLoader::Init() {
  // Points into the record set that is about to be loaded again, so it must not outlive the old
  // records.
  userMGState = nullptr;
  LoadRecords(USER_MATCH_GAME_STATE, userMatchGameStates);
  // Owned from the start whatever the save says.
  GetUserMatchGameState(MatchGameType::match_baking).own = true;
}

UserMatchGameState& UserMatchGameLoader::GetUserMatchGameState(MatchGameType type) {
  if (UserMatchGameState* state = userMatchGameStates.Find(type)) return *state;
  return userMatchGameStates.Add({type});
}

void UserMatchGameLoader::AddMatchGame(MatchGameType type) {
  GetUserMatchGameState(type).own = true;
  SaveData();
}

bool UserMatchGameLoader::CheckAbleToPlay(MatchGameType type) {
  return User::Instance().isTest || GetUserMatchGameState(type).own;
}

void UserMatchGameLoader::StartMatchGame(MatchGameType type) {
  userMGState = &GetUserMatchGameState(type);
  AnalyticsHelper::EventLog("startMatchGame",
                            {AnalyticsHelper::Retention(), {"matchGameType", NameOf(type)}});
  CheckCount(type);
}

void UserMatchGameLoader::CheckCount(MatchGameType type) {
  const MatchGameData* puzzle = MatchGameLoader::Instance().GetMatchGameData(type);
  if (!puzzle) return;
  UserMatchGameState& state = GetUserMatchGameState(type);
  // A surplus from CountUp is kept, not cut to the maximum. The time is emptied because CountDown
  // starts a period even if the count is still at or above the maximum.
  if (state.count >= puzzle->maxCount) {
    state.lastRefillTimeStr.clear();
    return;
  }
  if (!state.lastRefillTimeStr.empty()) {
    Refill(state, *puzzle);
  } else if (state.count <= 0) {
    state.count = puzzle->maxCount;  // Never played yet.
  }
  SaveData();
}

void UserMatchGameLoader::CountDown() {
  if (userMGState) CountDown(userMGState->type, 1);
}

void UserMatchGameLoader::CountDown(MatchGameType type, int c) {
  UserMatchGameState& state = GetUserMatchGameState(type);
  state.count = SaturatingSub(state.count, c);
  // A period already running is kept. Restarting it would throw away the time already waited.
  if (state.lastRefillTimeStr.empty()) {
    state.lastRefillTimeStr = TimeMgr::Instance().GetCurTimeToString();
  }
  SaveData();
}

void UserMatchGameLoader::CountUp(MatchGameType type, int c) {
  UserMatchGameState& state = GetUserMatchGameState(type);
  state.count = SaturatingAdd(state.count, c);
  SaveData();
}

void UserMatchGameLoader::ResetMatchGame(MatchGameType type) {
  const MatchGameData* puzzle = MatchGameLoader::Instance().GetMatchGameData(type);
  if (!puzzle) return;
  UserMatchGameState& state = GetUserMatchGameState(type);
  // Never lowers the count: with a maximum of 5, 3 becomes 5 and 7 stays 7.
  state.count = std::max(state.count, puzzle->maxCount);
  state.lastRefillTimeStr.clear();
  SaveData();
}

void UserMatchGameLoader::SaveData() { SaveRecords(USER_MATCH_GAME_STATE, userMatchGameStates); }
