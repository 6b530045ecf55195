#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "characters/experts/expert_info.h"
#include "engine/scene/scene_singleton.h"

class Customer;
class Expert;
class ExpertEffectExecuteNoticeCanvas;
enum class ExpertType;

/// Holds every expert of the catalogue at its post, shows those on duty, and announces their
/// skills one at a time. Who is on duty is saved by `UserExpertLoader`.
class ExpertMgr : public SceneSingleton<ExpertMgr> {
 public:
  void StartGame();
  /// Call after a set-up or a level-up.
  void UpdateExpert();

  // An unknown key does nothing, or gives null.
  void Spawn(const std::string& key);
  void Release(const std::string& key);
  ExpertInfo* GetExpertInfo(const std::string& key) const;
  Expert* GetExpert(const std::string& key) const;
  /// The one on duty, or null.
  Expert* GetExpertWithExpertType(ExpertType type) const;

  void ForceLeave(Customer& customer);
  void AddEffectNotice(ExpertInfo& info);

  std::vector<Expert*> experts;
  /// In the catalogue's order.
  std::vector<std::unique_ptr<ExpertInfo>> expertInfos;
  ExpertEffectExecuteNoticeCanvas* effectNoticeCanvas = nullptr;

 private:
  void Awake() override;
  Routine ProceeNotice();

  std::deque<ExpertInfo*> expertEffectExecuteNotices;
  RoutineHandle noticeCor;
};
