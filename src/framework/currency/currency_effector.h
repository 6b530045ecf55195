#pragma once

#include <vector>

#include "engine/base/curve.h"
#include "engine/base/signal.h"
#include "engine/scene/scenes.h"
#include "framework/currency/currency_particle.h"

namespace Quillbark::UI {

/// Bursts icons outward from a spread point, then flies them into an absorb point. The two points
/// and the particles are children of its node, on the same anchors. Times are seconds.
class CurrencyEffector : public Component {
 public:
  /// Hears the shortest and the longest flight time, as the flights begin.
  using OnPlayAbsorb = Callback<float, float>;

  /// Fills the pool.
  void Init();

  /// Plays fewer than `count` when the pool runs out; with none left it calls back (0, 0) at once.
  /// A count below 1 does nothing. The handle runs until the callback.
  RoutineHandle Play(int count, OnPlayAbsorb callback, const Node* spreadPoint = nullptr);
  RoutineHandle Play(const Sprite& iconSprite, Vec2 iconSize, int count, OnPlayAbsorb callback,
                     const Node* spreadPoint = nullptr);
  /// Ends every play, without callbacks or arrivals.
  void HideAllParticle();

  void SetSpreadPoint_FromUI(Vec3 worldPosition);
  void SetAbsorbPoint_FromUI(Vec3 worldPosition);

  /// A particle has arrived.
  Signal<> OnAbsorbParticle;

  int _particleCount = 100;
  bool _autoGenerate = true;
  int _autoGenerateCount = 50;
  int _autoGenerateMaxCount = 300;
  Template<CurrencyParticle> _particleOrigin;
  std::vector<Handle<CurrencyParticle>> _particleList;

  float _spread_MinDistance = 30;
  float _spread_MaxDistance = 130;
  float _spread_MinTimeLength = 0.2f;
  float _spread_MaxTimeLength = 0.45f;
  float _spread_StartScale = 0.7f;
  float _spread_EndScale = 0.7f;
  Curve _spread_MoveCurve = Curve::EaseInOut(0, 0, 1, 1);
  Curve _spread_ScaleCurve = Curve::Linear(0, 0, 1, 1);
  Handle<RectTransform> _spread_CenterPoint;

  float _absorb_MinTimeLength = 0.3f;
  float _absorb_MaxTimeLength = 0.7f;
  float _absorb_EndScale = 1;
  Curve _absorb_MoveCurve = Curve::EaseInOut(0, 0, 1, 1);
  Curve _absorb_ScaleCurve = Curve::Linear(0, 0, 1, 1);
  Handle<RectTransform> _absorb_CenterPoint;

 private:
  /// The plan for one particle.
  struct SpreadInfo {
    Handle<CurrencyParticle> Partial;
    Vec2 TargetPoint;
    float SpraedTimeLength;
    float AbsorbDist;
  };

  enum class Leg { spread, absorb };

  void Generate(int count);
  /// Marks up to `count` particles as used, growing the pool if it must and may.
  std::vector<CurrencyParticle*> TakeParticles(int count);
  std::vector<SpreadInfo> Plan(const Sprite& iconSprite, Vec2 iconSize, int count);
  Routine PlayRoutine(Sprite iconSprite, Vec2 iconSize, int count, OnPlayAbsorb callback);
  Routine Fly(Handle<CurrencyParticle> particle, Leg leg, Vec2 end, float seconds);

  /// The place in the pool that was looked at last.
  int _lastUsedPartialIndex = 0;
};

}  // namespace Quillbark::UI
