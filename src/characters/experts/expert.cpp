/*
 * Ties an expert's node to its `ExpertInfo` and its skill. `Init` links the behaviour and hides
 * the expert, `StartGame` looks the info up by key, and only then can `Spawn` show the expert and
 * start the skill.
 */
#include "characters/experts/expert.h"

#include "characters/experts/expert_info.h"
#include "characters/experts/expert_mgr.h"
#include "core/player/user_expert_loader.h"
#include "engine/ui/image.h"

void ExpertCoolTimeCanvas::SetProgress(float done, float total) {
  // The test also keeps a total of 0 out of the division. 3 out of 12 fills a quarter.
  barImg->SetFillAmount(total > 0 ? done / total : 1);
}

int ExpertBehaviour::Level() const { return expert->expertInfo->userExpertState->lv; }

void ExpertBehaviour::AddSkillPoint() {
  UserExpertLoader::Instance().AddSkillful(*expert->expertInfo, 1);
}

void Expert::Init() {
  expertBehaviour->Init(*this);
  ActiveExpert(false);
}

void Expert::StartGame() { expertInfo = ExpertMgr::Instance()->GetExpertInfo(key); }

void Expert::Spawn() {
  // `Level` and `InfoAs` read `expertInfo` without a null check, so a skill must not start before
  // it is set.
  if (!expertInfo) return;
  ActiveExpert(true);
  expertBehaviour->Spawn();
  animMgr->PlayAnim(ExpertAnimTrigger::idle);
}

void Expert::Release() {
  expertBehaviour->Release();
  ActiveExpert(false);
}
