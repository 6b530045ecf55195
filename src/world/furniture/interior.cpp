#include "world/furniture/interior.h"

#include "engine/graphics/animator.h"
#include "engine/scene/node.h"
#include "engine/scene/tween.h"
#include "shop/interiors/interior_catalogue.h"
#include "world/tips/tip_mgr.h"

namespace {

constexpr int kBounces = 3;
constexpr float kBounceScale = 1.15f;
constexpr float kHalfBounceSec = 0.25f;

}  // namespace

void BaseInterior::ShowPurchasedEffect() {
  const InteriorType type = interiorData->interiorType;
  if (type == InteriorType::wall || type == InteriorType::floor) return;
  // One tween, which outlives hiding: a piece put away in mid-bounce still comes back to size.
  KillTweens(GetNode());
  GetNode().SetScale(1);
  TweenScale(GetNode(), kBounceScale, kHalfBounceSec).SetLoops(2 * kBounces, LoopType::yoyo);
}

void TipCaseInterior::SetUpInterior() {
  BaseInterior::SetUpInterior();
  TipMgr::Instance()->UpdateGame();
}

void TipCaseInterior::PlayEffect() { anim->SetTrigger("active"); }
