/*
 * Puts the saved experts on duty when the game starts, forwards updates and forced departures to
 * those on duty, and queues skill notices for a single banner. The expert list and the banner must
 * be filled in before Awake. StartGame must have run before an info can be found.
 */
#include "characters/experts/expert_mgr.h"

#include "characters/experts/expert.h"
#include "characters/experts/expert_catalogue.h"
#include "characters/experts/expert_notice.h"
#include "characters/experts/expert_skills.h"
#include "core/player/user_expert_loader.h"
#include "core/sound/sound_mgr.h"

namespace {

constexpr float kNoticeSec = 4;

}  // namespace

void ExpertMgr::Awake() {
  for (Expert* expert : experts) expert->Init();
  effectNoticeCanvas->ActiveCanvas(false);
}

void ExpertMgr::StartGame() {
  // Each info keeps a pointer to its row, so the catalogue must stay in place. A second call would
  // append every info again.
  for (const ExpertData& row : ExpertLoader::Instance().GetExpertDatas()) {
    expertInfos.push_back(MakeExpertInfo(row));
  }
  for (Expert* expert : experts) expert->StartGame();
  for (Expert* expert : experts) {
    if (UserExpertLoader::Instance().CheckSetUpExpert(expert->key)) expert->Spawn();
  }
  // Comes after the spawning, because experts off duty are skipped.
  UpdateExpert();
}

void ExpertMgr::UpdateExpert() {
  for (Expert* expert : experts) {
    if (expert->IsActive()) expert->expertBehaviour->UpdateGame();
  }
}

void ExpertMgr::Spawn(const std::string& key) {
  if (Expert* expert = GetExpert(key)) expert->Spawn();
}

void ExpertMgr::Release(const std::string& key) {
  if (Expert* expert = GetExpert(key)) expert->Release();
}

ExpertInfo* ExpertMgr::GetExpertInfo(const std::string& key) const {
  for (const auto& info : expertInfos) {
    if (info->expertData->key == key) return info.get();
  }
  return nullptr;
}

Expert* ExpertMgr::GetExpert(const std::string& key) const {
  const auto found = std::ranges::find(experts, key, &Expert::key);
  return found == experts.end() ? nullptr : *found;
}

Expert* ExpertMgr::GetExpertWithExpertType(ExpertType type) const {
  for (Expert* expert : experts) {
    if (expert->IsActive() && expert->expertInfo->expertData->expertType == type) return expert;
  }
  return nullptr;
}

void ExpertMgr::ForceLeave(Customer& customer) {
  for (Expert* expert : experts) {
    if (expert->IsActive()) expert->expertBehaviour->ForceLeave(customer);
  }
}

void ExpertMgr::AddEffectNotice(ExpertInfo& info) {
  expertEffectExecuteNotices.push_back(&info);
  // A running routine picks up the new entry by itself; a second one would fight over the same
  // banner.
  if (!noticeCor.IsRunning()) noticeCor = StartRoutine(ProceeNotice());
}

// A notice that the player closes still takes its time.
Routine ExpertMgr::ProceeNotice() {
  co_await NextFrame();
  while (!expertEffectExecuteNotices.empty()) {
    effectNoticeCanvas->ShowEffectNotice(*expertEffectExecuteNotices.front());
    PlaySound(SoundEffectName::expert_execute);
    co_await Seconds(kNoticeSec);
    // Removed after the wait, so the queue holds the notice while it shows. Three notices queued
    // together take a little over 12 seconds.
    expertEffectExecuteNotices.pop_front();
    effectNoticeCanvas->ActiveCanvas(false);
    // Leaves the banner hidden for a frame between notices. One added during this frame is still
    // found by the loop.
    co_await NextFrame();
  }
}
