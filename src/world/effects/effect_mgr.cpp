/*
 * Lends out pooled effects and looks up flight targets, which register themselves in `Start`. Both
 * `PlayEffect` overloads take an effect from `GetEffect`, place its node and then play it. Nothing
 * is handed back: an effect is free again once it is inactive, so one that stays shown is not
 * reused.
 */
#include "world/effects/effect_mgr.h"

#include "engine/scene/node.h"

Vec2 UIDestination::Position() const { return GetNode().Position(); }

void UIDestination::Start() {
  if (EffectMgr* mgr = EffectMgr::Instance()) mgr->AddDestination(*this);
}

// The effect comes back still unclaimed. Activate it before asking again, or the same one may be
// returned twice.
Effect* EffectMgr::GetEffect(EffectType type) {
  for (Effect* effect : poolingEffects) {
    if (effect->type == type && !effect->IsActive()) return effect;
  }
  const auto builder = effectObjs.find(type);
  if (builder == effectObjs.end()) return nullptr;

  Effect& effect = Instantiate(builder->second, GetNode());
  if (effect.IsUIEffect()) effect.GetNode().SetParent(effectUICanvas->GetNode());
  // The pool search compares this type, so it must match the key that was asked for.
  effect.type = type;
  effect.InitEffect();
  return poolingEffects.emplace_back(&effect);
}

void EffectMgr::PlayEffect(EffectType type, Vec2 point) {
  Effect* effect = GetEffect(type);
  if (!effect) return;
  effect->GetNode().SetPosition(point);
  effect->PlayEffect();
}

void EffectMgr::PlayEffect(EffectType type, Vec2 start, Vec2 end, Action onEnd) {
  Effect* effect = GetEffect(type);
  // Without a template nothing flies, and `onEnd` is not called.
  if (!effect) return;
  effect->GetNode().SetPosition(start);
  effect->PlayEffect(end, std::move(onEnd));
}

void EffectMgr::RemoveDestination(UIDestination& destination) {
  std::erase(uIDestinations, &destination);
}

UIDestination* EffectMgr::GetUIDestination(UIDestinationType type) const {
  for (const auto& destination : uIDestinations) {
    // Empty handles are passed over.
    if (destination && destination->type == type) return destination.Get();
  }
  return nullptr;
}
