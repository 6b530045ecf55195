#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/math.h"
#include "engine/scene/pool.h"
#include "engine/scene/scene_singleton.h"
#include "world/facilities/facility_type.h"
#include "world/wealth/wealth.h"
#include "world/wealth/wealth_effects.h"
#include "world/wealth/wealth_type.h"

/// The icons that stand for an amount. Together they may fall a little short of it.
struct WealthBurst {
  static WealthBurst For(int amount);

  int count = 0;
  int unit = 1;
};

/// Money on the floor and in the air: drops payments, picks them up on a tap or under the booster,
/// and flies icons to the currency bar for every grant in the game.
class WealthMgr : public SceneSingleton<WealthMgr> {
 public:
  static constexpr int kMaxDrops = 100;

  void StartGame() { activePickWealth = true; }
  /// Sweeps the floor if the auto-pick booster is on.
  void UpdateMgr();

  /// Drops `v` from the payer's world point. On a full floor it is lost.
  void SpawnWeatlh(FacilityType fType, WealthType wType, Vec2 tPos, int v);
  /// Null when none lies or falls there.
  Wealth* FindAnyWealth(FacilityType fType, WealthType wType) const;
  /// All that lie or fall, in both facilities.
  std::vector<Wealth*> Drops() const;
  int spawnedWealth() const { return static_cast<int>(Drops().size()); }
  /// Collects a drop, and shows its worth where it lay.
  void Pick(Wealth& wealth);
  void AutoPickUp(Wealth& wealth) { Pick(wealth); }
  /// Null for a kind that is never picked up.
  WealthValueText* GetWealthValueText(WealthType wType);

  // Flights from a screen point to the HUD. They only show: the caller has added the currency.

  /// One icon, which leaves the counter to `eCallback`.
  void ShowWealthUIEffect(WealthType wType, Vec2 pos, Action eCallback);
  /// A burst worth `v`. The counter climbs with it and ends on the player's total.
  void ShowWealthUIEffect(WealthType wType, Vec2 pos, int v, Action eCallback = {});
  /// A burst of `c` icons worth `v` each.
  void ShowWealthUIEffect(WealthType wType, Vec2 pos, int c, int v, Action eCallback = {});

  /// Whether the view is on the bakery or the garden.
  bool CheckAbleToShowWealthUIEffect() const;
  /// The same, and no screen covers it.
  bool IsFloorInView() const;

  std::map<WealthType, Pool<Wealth>> poolingWealthList;
  std::map<WealthType, Pool<WealthValueText>> poolingWealthValueTextList;
  std::map<WealthType, Pool<WealthTakenEffect>> poolingWealthTakenEffectList;
  bool activePickWealth = false;

 private:
  void Update() override;
  void Touch(Vec2 worldPoint);
  /// Where icons of that kind land; none, with a log line, when they cannot fly.
  std::optional<Vec2> GetUIDestination(WealthType wType) const;
  Routine ProcessWealthUIEffect(WealthType wType, Vec2 pos, WealthBurst burst, Action onEnd);
};

/// A burst worth `amount` from the middle of the screen. Does nothing outside the bakery scene.
void FlyWealthFromCenter(WealthType type, int amount);
/// The same for follow points, one icon each.
void FlyFollowFromCenter(int follow);
