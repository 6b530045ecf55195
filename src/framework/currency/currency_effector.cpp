#include "framework/currency/currency_effector.h"

#include <algorithm>

#include "engine/base/clocks.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/saturate.h"
#include "framework/util/math_util.h"

namespace Quillbark::UI {
namespace {

using Quillbark::Util::MathUtil::Lerp_Percent_Between_A_and_B;

// Radians from one particle of a burst to the next.
constexpr float kMinAngleStep = 0.1f * kPi;
constexpr float kMaxAngleStep = 0.225f * kPi;

Vec2 PlaceOf(const Handle<RectTransform>& point) {
  return point ? point->AnchoredPosition() : Vec2(0);
}

void MovePoint(const Handle<RectTransform>& point, Vec3 worldPosition) {
  if (!point) return;
  Node& node = point->GetNode().SetPosition3D(worldPosition);
  node.SetLocalPosition3D(Vec3(node.LocalPosition(), 0));
}

}  // namespace

void CurrencyEffector::Init() {
  if (!_particleOrigin) return;
  std::erase_if(_particleList, [](const auto& particle) { return !particle; });
  Generate(SaturatingSub(_particleCount, static_cast<int>(_particleList.size())));
}

void CurrencyEffector::Generate(int count) {
  for (int i = 0; i < count; ++i) {
    _particleList.emplace_back(Instantiate(_particleOrigin, GetNode()))->Init();
  }
}

RoutineHandle CurrencyEffector::Play(int count, OnPlayAbsorb callback, const Node* spreadPoint) {
  return Play({}, {0, 0}, count, std::move(callback), spreadPoint);
}

RoutineHandle CurrencyEffector::Play(const Sprite& iconSprite, Vec2 iconSize, int count,
                                     OnPlayAbsorb callback, const Node* spreadPoint) {
  if (count <= 0) return {};
  if (spreadPoint) SetSpreadPoint_FromUI(spreadPoint->Position3D());
  return StartRoutine(PlayRoutine(iconSprite, iconSize, count, std::move(callback)));
}

void CurrencyEffector::HideAllParticle() {
  StopAllRoutines();
  for (size_t i = 0; i < _particleList.size(); ++i) {
    if (_particleList[i]) {
      _particleList[i]->Init();
    } else {
      Log::Warning("[CurrencyEffector - HideAllParticle] {0}'s ParticleList[{1}] is null !",
                   GetNode().Name(), i);
    }
  }
}

void CurrencyEffector::SetSpreadPoint_FromUI(Vec3 worldPosition) {
  MovePoint(_spread_CenterPoint, worldPosition);
}

void CurrencyEffector::SetAbsorbPoint_FromUI(Vec3 worldPosition) {
  MovePoint(_absorb_CenterPoint, worldPosition);
}

std::vector<CurrencyParticle*> CurrencyEffector::TakeParticles(int count) {
  std::vector<CurrencyParticle*> taken;
  const auto search = [&](int places) {
    for (; places > 0 && std::ssize(taken) < count; --places) {
      if (++_lastUsedPartialIndex >= std::ssize(_particleList)) _lastUsedPartialIndex = 0;
      CurrencyParticle* particle = _particleList[_lastUsedPartialIndex].Get();
      if (!particle || particle->IsUsed()) continue;
      particle->Use();
      taken.push_back(particle);
    }
  };
  const int size = static_cast<int>(_particleList.size());
  search(size);

  const int missing = count - static_cast<int>(taken.size());
  const bool mayGrow =
      _autoGenerate && _particleOrigin && _autoGenerateCount > 0 && size < _autoGenerateMaxCount;
  if (missing > 0 && mayGrow) {
    const int steps = (missing - 1) / _autoGenerateCount + 1;
    const int added =
        std::min(SaturatingMul(steps, _autoGenerateCount), _autoGenerateMaxCount - size);
    Generate(added);
    _lastUsedPartialIndex = size - 1;
    search(added);
  }
  return taken;
}

std::vector<CurrencyEffector::SpreadInfo> CurrencyEffector::Plan(const Sprite& iconSprite,
                                                                 Vec2 iconSize, int count) {
  const Vec2 center = PlaceOf(_spread_CenterPoint);
  std::vector<SpreadInfo> plans;
  float angle = 0;
  for (CurrencyParticle* particle : TakeParticles(count)) {
    angle += Random::Range(kMinAngleStep, kMaxAngleStep);
    const float distance = Random::Range(_spread_MinDistance, _spread_MaxDistance);
    const Vec2 target = center + distance * Vec2(std::cos(angle), std::sin(angle));
    const float seconds =
        Lerp_Percent_Between_A_and_B(_spread_MinDistance, _spread_MaxDistance, distance,
                                     _spread_MinTimeLength, _spread_MaxTimeLength);
    plans.push_back({particle, target, seconds, Distance(target, PlaceOf(_absorb_CenterPoint))});

    if (iconSprite) {
      particle->SetIconSprite(iconSprite);
      particle->RectTr().SetSizeDelta(iconSize);
    }
    particle->RectTr().SetAnchoredPosition(center);
    particle->SetLocalScale(Vec3(_spread_StartScale));
    particle->SetAlpha(1);
  }
  return plans;
}

Routine CurrencyEffector::PlayRoutine(Sprite iconSprite, Vec2 iconSize, int count,
                                      OnPlayAbsorb callback) {
  const std::vector<SpreadInfo> plans = Plan(iconSprite, iconSize, count);
  if (plans.empty()) {
    callback(0, 0);
    co_return;
  }
  for (const SpreadInfo& plan : plans) {
    StartRoutine(Fly(plan.Partial, Leg::spread, plan.TargetPoint, plan.SpraedTimeLength));
  }
  const float spreadSec =
      std::ranges::max(plans, {}, &SpreadInfo::SpraedTimeLength).SpraedTimeLength;
  co_await Seconds(spreadSec);

  const float nearest = std::ranges::min(plans, {}, &SpreadInfo::AbsorbDist).AbsorbDist;
  const float farthest = std::ranges::max(plans, {}, &SpreadInfo::AbsorbDist).AbsorbDist;
  std::vector<float> flightTimes;
  for (const SpreadInfo& plan : plans) {
    flightTimes.push_back(Lerp_Percent_Between_A_and_B(
        nearest, farthest, plan.AbsorbDist, _absorb_MinTimeLength, _absorb_MaxTimeLength));
    StartRoutine(Fly(plan.Partial, Leg::absorb, PlaceOf(_absorb_CenterPoint), flightTimes.back()));
  }
  callback(std::ranges::min(flightTimes), std::ranges::max(flightTimes));
}

Routine CurrencyEffector::Fly(Handle<CurrencyParticle> particle, Leg leg, Vec2 end, float seconds) {
  if (!particle) co_return;
  const bool absorbs = leg == Leg::absorb;
  const Curve& move = absorbs ? _absorb_MoveCurve : _spread_MoveCurve;
  const Curve& grow = absorbs ? _absorb_ScaleCurve : _spread_ScaleCurve;
  const float startScale = absorbs ? _spread_EndScale : _spread_StartScale;
  const float endScale = absorbs ? _absorb_EndScale : _spread_EndScale;
  const Vec2 start = particle->RectTr().AnchoredPosition();

  for (float elapsed = 0; elapsed < seconds;) {
    co_await NextFrame();
    if (!particle || !particle->IsUsed()) co_return;
    elapsed += GameTime::Delta();
    const float t = elapsed / seconds;
    particle->RectTr().SetAnchoredPosition(Lerp(start, end, Clamp01(move.Evaluate(t))));
    particle->SetLocalScale(Vec3(Lerp(startScale, endScale, Clamp01(grow.Evaluate(t)))));
  }
  if (!absorbs) co_return;
  particle->Init();
  OnAbsorbParticle.Emit();
}

}  // namespace Quillbark::UI
