#pragma once

#include <list>
#include <string>
#include <typeindex>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

class Animator;
class Image;
class Label;

namespace Quillbark::UI {

class CurrencyEffector;

/// A counter of one currency, to which a subclass binds it. A gain sends icons flying and counts up
/// as they arrive; a loss shows at once. Of several counters of one class, only the one enabled
/// last animates.
class CurrencyHUDBase : public Component {
 public:
  void Refresh(bool useSkipAnim);
  void Refresh(int value, bool useSkipAnim);
  /// Refreshes every enabled counter of a class. Unless forced, only once a frame.
  static void RefreshAll(std::type_index type, int value, bool force);
  void RefreshAll_CurrentType(int value);

  void SetSpreadPoint_FromUI(Vec3 worldPosition);
  /// What flies in place of the counter's own icon.
  void SetFxInfo(Sprite sprite, Vec2 size);
  void ClearFxInfo() { SetFxInfo({}, {0, 0}); }

  bool _useAbsorbFx = true;
  int _minFxMaxCountPerObtain = 1;
  int _maxFxMaxCountPerObtain = 30;
  float _fxCountPerValue = 0.8f;
  // Each of these may be missing.
  Handle<CurrencyEffector> _fx;
  Handle<Image> _icon;
  Handle<Label> _valueTMP;
  Handle<Animator> _iconAnim;
  /// The clip of `_iconAnim` that greets an arriving icon.
  std::string iconClip = "pulse";

 protected:
  // The least seconds between two icon animations, and two haptic pulses.
  virtual float Interval_Anim() const { return 0.1f; }
  virtual float Interval_Haptic() const { return 0.1f; }

  virtual void _Awake() {}
  virtual void _OnDestroy() = 0;
  virtual void _OnEnable() {}
  virtual void _OnDisable() {}
  virtual void _Start() = 0;
  virtual void _OnAbsorbParticle() = 0;
  virtual void PlayIconAnim();
  virtual void PlayHaptic() = 0;
  /// Subscribes to the currency's changes, with this counter as the listener's owner.
  virtual void RegistEvent(Callback<int> onValueChanged) = 0;
  virtual void UnregistEvent() = 0;
  virtual void _ApplyValue_ForUI(int shown) = 0;
  virtual int GetCurrencyValue_FromUserData() const = 0;
  virtual std::string ValueToString(int value) const { return std::to_string(value); }

 private:
  /// A gain that is still being counted.
  struct ObtainInfo {
    float Current;
    int Target;
  };
  using Obtain = std::list<ObtainInfo>::iterator;

  void Awake() final;
  void OnEnable() final;
  void Start() final { _Start(); }
  void OnDisable() final;
  void OnDestroy() final;

  void ApplyValue();
  Routine CountGain(Obtain gain);
  RoutineHandle PlayFx(int gain, Callback<float, float> onFlight);
  void OnAbsorbParticle();

  /// Without the gains that are still being counted.
  int _value = 0;
  std::list<ObtainInfo> _obtainInfos;
  /// Tells a running count that its gain is gone.
  unsigned skips_ = 0;
  double _lastAnimAt = 0;
  double _lastHapticAt = 0;
  Sprite _fxIcon;
  Vec2 _fxSize{0, 0};
};

}  // namespace Quillbark::UI
