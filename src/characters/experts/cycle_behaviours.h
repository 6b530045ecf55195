#pragma once

#include "characters/experts/expert.h"

/// A skill that fires whenever its cool-down is over. The cool-down counts in saved ticks, and
/// stands still in the puzzle, in a tutorial and while the skill is working.
class CycleExpertBehaviour : public ExpertBehaviour {
 public:
  void Spawn() override;
  void ExecuteEffect() override;
  void Release() override;

  ExpertCoolTimeCanvas* coolTimeCanvas = nullptr;
  ExpertSkillActiveEffect* activeEffect = nullptr;

 protected:
  /// Experts of one type share a save key.
  explicit CycleExpertBehaviour(const char* saveKey) : waitTimeIdx(saveKey) {}

  virtual float CoolTime() const = 0;
  /// Does the skill's work, and calls `EndEffect` last.
  virtual Routine ProcessEffect() = 0;
  /// Called with 1 as the skill begins and with -1 as it ends, however it ends.
  virtual void AddBonus(int /*share*/) {}
  /// Whether firing stores the emptied count at once, or leaves that to the next tick.
  virtual bool SavesAfterFiring() const { return true; }

  /// Earns the skill point and queues the notice.
  void Announce();
  void EndEffect();

 private:
  Routine ProcessCoolDown();
  void Tick();
  void SaveWait() const;
  void ShowWorking(bool working);

  const char* waitTimeIdx;
  float waitTime = 0;
  bool effecting = false;
  RoutineHandle effectCor;
};

/// Makes every invite tap count once more for a while.
class MarketerExpertBehaviour : public CycleExpertBehaviour {
 public:
  MarketerExpertBehaviour() : CycleExpertBehaviour("MarketerExpert_waitTime") {}

 private:
  float CoolTime() const override;
  Routine ProcessEffect() override;
  void AddBonus(int share) override;
};

/// Has every order taken without a tap for a while.
class WaiterExpertBehaviour : public CycleExpertBehaviour {
 public:
  WaiterExpertBehaviour() : CycleExpertBehaviour("WaiterExpert_coolTime") {}

 private:
  float CoolTime() const override;
  Routine ProcessEffect() override;
  void AddBonus(int share) override;
};

/// Invites a few customers, a second apart.
class PromoteExpertBehaviour : public CycleExpertBehaviour {
 public:
  PromoteExpertBehaviour() : CycleExpertBehaviour("PromoteExpert_waitTime") {}

 private:
  float CoolTime() const override;
  Routine ProcessEffect() override;
  bool SavesAfterFiring() const override { return false; }
};

/// Stands ready for as long as it takes, and throws out the next rude customer who comes in.
class GuardExpertBehaviour : public CycleExpertBehaviour {
 public:
  GuardExpertBehaviour() : CycleExpertBehaviour("GuardExpert_waitTime") {}

 private:
  float CoolTime() const override;
  Routine ProcessEffect() override;
};
