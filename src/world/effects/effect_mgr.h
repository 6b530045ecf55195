#pragma once

#include <map>
#include <vector>

#include "engine/base/handle.h"
#include "engine/scene/scene_singleton.h"
#include "engine/scene/scenes.h"
#include "world/effects/effect.h"

NAMED_ENUM(UIDestinationType, follow, gold, crystal, ingredient_inventory, ad_ticket);

/// Marks the spot of the HUD at which flying icons of one kind aim. It counts from the frame in
/// which it is first shown.
class UIDestination : public Component {
 public:
  explicit UIDestination(UIDestinationType type) : type(type) {}

  /// On the screen.
  Vec2 Position() const;

  const UIDestinationType type;

 private:
  void Start() override;
};

/// The canvas over the HUD on which UI effects fly.
class EffectUICanvas : public Component {};

/// Knows the HUD's flight targets, and keeps a pool of effects that belong to nobody.
class EffectMgr : public SceneSingleton<EffectMgr> {
 public:
  /// A free effect of that type. Null when there is no template for it.
  Effect* GetEffect(EffectType type);
  void PlayEffect(EffectType type, Vec2 point);
  void PlayEffect(EffectType type, Vec2 start, Vec2 end, Action onEnd);

  void AddDestination(UIDestination& destination) { uIDestinations.emplace_back(destination); }
  void RemoveDestination(UIDestination& destination);
  /// The first that was registered, or null.
  UIDestination* GetUIDestination(UIDestinationType type) const;

  std::map<EffectType, Template<Effect>> effectObjs;
  EffectUICanvas* effectUICanvas = nullptr;

 private:
  std::vector<Effect*> poolingEffects;
  std::vector<Handle<UIDestination>> uIDestinations;
};
