/*
 * Adds one expert's gold bonus to the shared benefit state and later takes out just that much.
 */
#include "characters/experts/passive_behaviours.h"

#include "characters/experts/expert_skills.h"
#include "world/benefits/benefit_mgr.h"

void GoldPerMinBuffBehaviour::UpdateGame() {
  Apply(InfoAs<GoldPerMinBuffExpertInfo>().GetMultiValue(Level()) * 0.01f);
}

void GoldPerMinBuffBehaviour::Apply(float share) {
  float& buff = BenefitMgr::Instance()->benefitState.goldPerMinBuff;
  // Takes out the old share first, so a repeated call replaces it: 0.1 and then 0.15 adds 0.15 in
  // total.
  buff -= std::exchange(applyValue, share);
  buff += share;
}
