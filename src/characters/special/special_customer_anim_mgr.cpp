/*
 * Starts the frames of a requested animation unless it is already the current one.
 */
#include "characters/special/special_customer_anim_mgr.h"

void SpecialCustomerAnimMgr::Spawn() {
  ExitFacility();
  // Forgets the last animation; otherwise idle would be skipped if the previous visit ended in it.
  specialCustomerAnim = nullptr;
  PlayAnim(SpecialCustomerAnimType::idle);
}

void SpecialCustomerAnimMgr::PlayAnim(SpecialCustomerAnimType type, Action endCallback) {
  const SpecialCustomerAnim* anim = specialCustomerData->GetAnim(type);
  // Returning here drops endCallback without calling it.
  if (!anim || anim == specialCustomerAnim || anim->sprites.empty()) return;
  specialCustomerAnim = anim;
  if (!endCallback) endCallback = [this] { PlayAnim(SpecialCustomerAnimType::idle); };
  const bool stays = anim->isLoop || anim->sprites.size() == 1;
  PlayFrames(anim->sprites, anim->animSec, stays, std::move(endCallback));
}
