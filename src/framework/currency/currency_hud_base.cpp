#include "framework/currency/currency_hud_base.h"

#include <map>

#include "engine/base/clocks.h"
#include "engine/base/saturate.h"
#include "engine/graphics/animator.h"
#include "engine/scene/singleton.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/currency/currency_effector.h"
#include "framework/util/math_util.h"

namespace Quillbark::UI {
namespace {

constexpr float kShortestCountSec = 0.25f;

struct HUDList {
  int64_t LastRefreshFrame = 0;
  /// In the order in which they were enabled.
  std::vector<Handle<CurrencyHUDBase>> List;
};

struct EnabledHuds : Singleton<EnabledHuds> {
  static HUDList& Of(std::type_index type) { return Instance()._hudDict[type]; }

  std::map<std::type_index, HUDList> _hudDict;
};

struct FlightTimes {
  float shortest = 0;
  float longest = 0;
};

}  // namespace

void CurrencyHUDBase::Awake() {
  if (_fx) {
    _fx->Init();
    _fx->OnAbsorbParticle.Connect(*this, [this] { OnAbsorbParticle(); });
  }
  _Awake();
}

void CurrencyHUDBase::OnEnable() {
  EnabledHuds::Of(typeid(*this)).List.emplace_back(this);
  RegistEvent({*this, [this](int value) { RefreshAll_CurrentType(value); }});
  Refresh(/*useSkipAnim=*/true);
  _OnEnable();
}

void CurrencyHUDBase::OnDisable() {
  _OnDisable();
  std::erase(EnabledHuds::Of(typeid(*this)).List, this);
  UnregistEvent();
}

void CurrencyHUDBase::OnDestroy() {
  if (_fx) _fx->OnAbsorbParticle.Disconnect(*this);
  _OnDestroy();
}

void CurrencyHUDBase::Refresh(bool useSkipAnim) {
  Refresh(GetCurrencyValue_FromUserData(), useSkipAnim);
}

void CurrencyHUDBase::Refresh(int value, bool useSkipAnim) {
  if (useSkipAnim) {
    StopAllRoutines();
    if (_fx) _fx->HideAllParticle();
    _obtainInfos.clear();
    ++skips_;
  }
  int64_t gain = int64_t{value} - _value;
  for (const ObtainInfo& info : _obtainInfos) gain -= info.Target;
  if (!useSkipAnim && gain > 0 && IsShown()) {
    StartRoutine(CountGain(_obtainInfos.insert(_obtainInfos.end(), {0, Saturate(gain)})));
    return;
  }
  _value = Saturate(_value + gain);
  ApplyValue();
}

void CurrencyHUDBase::RefreshAll(std::type_index type, int value, bool force) {
  // Before any counter was enabled, so that the first one still hears of a change in this frame.
  if (!EnabledHuds::Find()) return;
  HUDList& huds = EnabledHuds::Of(type);
  if (!force && huds.LastRefreshFrame == GameTime::Frame()) return;
  huds.LastRefreshFrame = GameTime::Frame();
  const std::vector latestFirst(huds.List.rbegin(), huds.List.rend());
  bool oneAnimates = false;
  for (const Handle<CurrencyHUDBase>& hud : latestFirst) {
    if (hud) hud->Refresh(value, /*useSkipAnim=*/std::exchange(oneAnimates, true));
  }
}

void CurrencyHUDBase::RefreshAll_CurrentType(int value) {
  RefreshAll(typeid(*this), value, /*force=*/false);
}

void CurrencyHUDBase::SetSpreadPoint_FromUI(Vec3 worldPosition) {
  if (_fx) _fx->SetSpreadPoint_FromUI(worldPosition);
}

void CurrencyHUDBase::SetFxInfo(Sprite sprite, Vec2 size) {
  _fxIcon = std::move(sprite);
  _fxSize = size;
}

void CurrencyHUDBase::PlayIconAnim() {
  if (_iconAnim) _iconAnim->Play(iconClip);
}

void CurrencyHUDBase::ApplyValue() {
  double total = _value;
  for (const ObtainInfo& info : _obtainInfos) total += info.Current;
  const int shown = std::max(0, RoundToInt(total));
  if (_valueTMP) _valueTMP->SetText(ValueToString(shown));
  _ApplyValue_ForUI(shown);
}

RoutineHandle CurrencyHUDBase::PlayFx(int gain, Callback<float, float> onFlight) {
  const int count =
      Quillbark::Util::MathUtil::Clamp(RoundToInt(_fxCountPerValue * static_cast<float>(gain)),
                                       _minFxMaxCountPerObtain, _maxFxMaxCountPerObtain);
  if (_fxIcon || !_icon) return _fx->Play(_fxIcon, _fxSize, count, onFlight);
  return _fx->Play(_icon->GetSprite(), _icon->RectTr().SizeDelta(), count, onFlight);
}

Routine CurrencyHUDBase::CountGain(Obtain gain) {
  const unsigned skips = skips_;
  float length = kShortestCountSec;
  if (_useAbsorbFx && _fx) {
    const auto flights = std::make_shared<FlightTimes>();
    const RoutineHandle play = PlayFx(gain->Target, [flights](float shortest, float longest) {
      *flights = {shortest, longest};
    });
    // On the play and not its callback, so that a play that was stopped still lets the gain count.
    while (play.IsRunning()) co_await NextFrame();
    length = std::max(length, flights->longest - flights->shortest);
    if (flights->shortest > 0) co_await Seconds(flights->shortest);
  }
  for (float elapsed = 0; elapsed < length;) {
    co_await NextFrame();
    elapsed += GameTime::Delta();
    gain->Current = static_cast<float>(gain->Target) * Clamp01(elapsed / length);
    ApplyValue();
    if (skips != skips_) co_return;
  }
  _value = SaturatingAdd(_value, gain->Target);
  _obtainInfos.erase(gain);
  ApplyValue();
}

void CurrencyHUDBase::OnAbsorbParticle() {
  const double now = GameTime::Now();
  if (now - _lastAnimAt > Interval_Anim()) {
    PlayIconAnim();
    _lastAnimAt = now;
  }
  if (now - _lastHapticAt > Interval_Haptic()) {
    PlayHaptic();
    _lastHapticAt = now;
  }
  _OnAbsorbParticle();
}

}  // namespace Quillbark::UI
