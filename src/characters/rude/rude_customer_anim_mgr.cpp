/*
 * Plays the flip-books of one kind of rude customer and tints it when it is tapped. `InitMgr` has
 * to come first, as `PlayAnim` looks up the kind's data. The tint runs as a tween on the sprite's
 * node, together with the squash of `Flinch`.
 */
#include "characters/rude/rude_customer_anim_mgr.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/tween.h"

namespace {

constexpr float kFrameSec = 0.5f;

}  // namespace

void RudeCustomerAnimMgr::Spawn() {
  ExitFacility();
  // A tap late in the last visit may have left a squash or tint half done.
  KillTweens(spriteRdr->GetNode());
  spriteRdr->GetNode().SetScale(1);
  spriteRdr->color = Color::White();
  PlayAnim(RudeCustomerAnimType::idle);
}

void RudeCustomerAnimMgr::PlayAnim(RudeCustomerAnimType type, Action endCallback) {
  const RudeCustomerAnim* anim = rudeCustomerData->GetAnim(type);
  const RudeCustomerAnimInfo* info = RudeCustomerLoader::Instance().GetRudeCustomerAnimInfo(type);
  // Calling back here matters to `SulkAndLeave`: a kind with no pictures for it leaves at once
  // instead of waiting for an end that does not come.
  if (!anim || !info || anim->sprites.empty()) return endCallback();
  PlayFrames(anim->sprites, kFrameSec, info->isLoop, std::move(endCallback));
}

void RudeCustomerAnimMgr::Touched() {
  // Has to come before the tint below, because `Flinch` kills the tweens on the sprite's node and
  // would end that one too.
  Flinch([this] { TweenTint(Color::White()); });
  TweenTint(touchedTint);
}

void RudeCustomerAnimMgr::TweenTint(Color tint) {
  // Starts from the colour of the moment, so a quick second tap goes on from a half-done tint
  // without a jump.
  StartTween(spriteRdr->GetNode(), kFlinchSec, [this, from = spriteRdr->color, tint](float t) {
    // The alpha belongs to the fade at the door.
    Color& color = spriteRdr->color;
    color = {Lerp(from.r, tint.r, t), Lerp(from.g, tint.g, t), Lerp(from.b, tint.b, t), color.a};
  });
}
