#pragma once

#include <string>

#include "characters/figure.h"

class Customer;
class Expert;
class Image;
struct ExpertInfo;

NAMED_ENUM(ExpertAnimTrigger, idle, active);

/// An expert's looks: at rest, or at work.
class ExpertAnimMgr : public Figure {
 public:
  void PlayAnim(ExpertAnimTrigger trigger) { animator->SetTrigger(NameOf(trigger)); }
};

/// The bar over an expert's head.
class ExpertCoolTimeCanvas : public Component {
 public:
  void ActiveCanvas(bool active) { SetActive(active); }
  /// Full when there is nothing to wait for.
  void SetProgress(float done, float total);

  Image* barImg = nullptr;
};

/// The shine around an expert whose skill is working.
class ExpertSkillActiveEffect : public Component {
 public:
  void ActiveEffect(bool active) { SetActive(active); }
};

/// An expert's skill. It works by itself from `Spawn` until `Release`.
class ExpertBehaviour : public Component {
 public:
  virtual void Init(Expert& owner) { expert = &owner; }
  virtual void Spawn() {}
  /// The expert's level may have changed.
  virtual void UpdateGame() {}
  /// Fires the skill now, if it is one that fires.
  virtual void ExecuteEffect() {}
  virtual void ForceLeave(Customer&) {}
  /// May come twice, or with no `Spawn` before it: the login reward sets an expert up unseen.
  virtual void Release() {}

 protected:
  /// The expert's info, which is of the kind that goes with the skill.
  template <class Kind>
  Kind& InfoAs() const;
  int Level() const;
  void AddSkillPoint();

  Expert* expert = nullptr;
};

/// One expert at its post, hidden while off duty.
class Expert : public Component {
 public:
  void Init();
  void StartGame();
  void Spawn();
  void Release();
  void ActiveExpert(bool active) { SetActive(active); }

  std::string key;
  ExpertAnimMgr* animMgr = nullptr;
  ExpertBehaviour* expertBehaviour = nullptr;
  /// Null until the game starts.
  ExpertInfo* expertInfo = nullptr;
};

template <class Kind>
Kind& ExpertBehaviour::InfoAs() const {
  return static_cast<Kind&>(*expert->expertInfo);
}
