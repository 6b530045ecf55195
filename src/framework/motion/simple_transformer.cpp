/*
 * Moves, turns and scales nodes toward marks that are looked up by key. Apart from Shake, the
 * calls that act on a target find marks and curves through GetTransform and GetCurve, which fill
 * the lookup sets on first use, and use Check to report what is missing. What passes becomes a
 * routine: ChangePose for poses, FlyBezier for curved flights, Swing for shaking. A refused Change
 * or Bezier call calls back at once and returns an empty handle, while a routine whose target goes
 * away ends without calling back.
 */
#include "framework/motion/simple_transformer.h"

#include <cmath>

#include "engine/base/clocks.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "framework/util/math_util.h"

namespace Quillbark::Util::SimpleTF {
namespace {

using EOption = SimpleTransformer2::EOption;

// "Begin", "middle", "end" and "curve", as the log lines have them.
constexpr std::string_view kBegin = "시작";
constexpr std::string_view kMiddle = "중간";
constexpr std::string_view kEnd = "끝";
constexpr std::string_view kCurve = "커브";

struct Pose {
  explicit Pose(const Node& node)
      : position(node.Position3D()), rotation(node.Rotation()), scale(node.Scale3D()) {}

  // q and -q are the same rotation, so flipping the end's sign changes only the path. A straight
  // blend of two different unit quaternions is shorter than 1 and has to be normalized to be a
  // rotation again.
  Pose Toward(Pose end, float t) const {
    if (glm::dot(rotation, end.rotation) < 0) end.rotation = -end.rotation;  // The short way round.
    end.position = Lerp(position, end.position, t);
    end.rotation = glm::normalize(Lerp(rotation, end.rotation, t));
    end.scale = Lerp(scale, end.scale, t);
    return end;
  }

  void ApplyTo(Node& node, int option) const {
    if (option & EOption::Position) node.SetPosition3D(position);
    if (option & EOption::Rotation) node.SetRotation(rotation);
    if (option & EOption::Scale) node.SetScale3D(scale);
  }

  Vec3 position;
  Quat rotation;
  Vec3 scale;
};

uint32_t HashOf(std::string_view key) {
  return static_cast<uint32_t>(std::hash<std::string_view>()(key));
}

// Takes the rotation apart as a turn about z, then x, then y, and gives each in degrees from 0 up
// to but not including 360, so -90 comes out as 270. level is the size of the cosine of the x
// turn; near 0 the matrix entries that tell y and z apart vanish, so z is set to 0 and y takes
// over the whole turn.
Vec3 EulerDegrees(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float level = std::hypot(m[2][0], m[2][2]);
  Vec3 radians(std::atan2(-m[2][1], level), std::atan2(m[2][0], m[2][2]),
               std::atan2(m[0][1], m[1][1]));
  // Facing straight up or down, the other two turns are about one axis.
  if (level < 1e-4f) radians = {radians.x, std::atan2(-m[0][2], m[0][0]), 0};
  return glm::mod(glm::degrees(radians) + 360.f, 360.f);
}

// range is the full width on each axis: 4 about x = 10 gives 8 to 12. Zero leaves the mark's own
// place, which ChangePositionBezier relies on.
Vec3 RandomPointAbout(const Node& node, Vec3 range) {
  Vec3 point = node.Position3D();
  for (int axis = 0; axis < 3; ++axis) {
    point[axis] += Random::Range(-range[axis] / 2, range[axis] / 2);
  }
  return point;
}

// Callers that wait for doneCallback go on even though nothing was started.
RoutineHandle Refuse(const Action& doneCallback) {
  doneCallback();
  return {};
}

// Blends from a fixed begin to the end mark, which is read anew each frame, so a moving mark is
// followed. Parameters are held by value or handle because the routine outlives the call that made
// it. With a duration of 0 the loop is skipped and the end pose applies at once.
Routine ChangePose(Handle<Node> target, int option, float duration, Pose begin, Handle<Node> end,
                   Curve curve, Action doneCallback, bool isClamped) {
  for (float timer = 0; timer < duration; timer += GameTime::Delta()) {
    const float progress = curve.Evaluate(timer / duration);
    begin.Toward(Pose(*end), isClamped ? Clamp01(progress) : progress).ApplyTo(*target, option);
    co_await NextFrame();
    // Either node may have gone during the wait; the routine then ends without doneCallback.
    if (!target || !end) co_return;
  }
  // The curve need not end at 1, so the end pose is set outright.
  Pose(*end).ApplyTo(*target, option);
  doneCallback();
}

// Unlike ChangePose, it works with points picked beforehand, so later moves of the marks don't
// bend the path.
Routine FlyBezier(Handle<Node> target, bool fixedSteps, float duration, Vec3 middle, Vec3 end,
                  Curve curve, Action doneCallback) {
  const Vec3 start = target->Position3D();
  const Wait step = fixedSteps ? FixedStep() : NextFrame();
  for (float timer = 0; timer < duration;) {
    const float progress = curve.Evaluate(timer / duration);
    target->SetPosition3D(MathUtil::Calc_Bezier(start, middle, end, progress));
    co_await step;
    if (!target) co_return;
    // The clock must advance by the kind of step waited for, or the flight would not last for
    // duration.
    timer += fixedSteps ? GameTime::kFixedStep : GameTime::Delta();
  }
  target->SetPosition3D(end);
  doneCallback();
}

// Runs swings + 1 legs: each goes to a random point on a level circle about the origin, except the
// last, with left at 0, which goes home. 3 swings with range 8 and growth 0.5 have radii of 8, 4
// and 2.
Routine Swing(Handle<Node> target, float interval, int swings, float range, float growth) {
  const Vec3 origin = target->Position3D();
  for (int left = swings; left >= 0; --left, range *= growth) {
    const Vec3 begin = target->Position3D();
    Vec3 end = origin;
    if (left > 0) {
      const float angle = glm::radians(Random::Range(0.f, 360.f));
      end += range * Vec3(std::cos(angle), 0, -std::sin(angle));
    }
    for (float timer = 0; timer < interval; timer += GameTime::Delta()) {
      target->SetPosition3D(Lerp(begin, end, timer / interval));
      co_await NextFrame();
      if (!target) co_return;
    }
  }
  target->SetPosition3D(origin);
}

float CalcShakeToLargeRange(float range, float ratio, int count) {
  return range * std::pow(ratio, static_cast<float>(count));
}

}  // namespace

void SimpleTransformer2::InitSet() {
  // While the flag is set the sets are not filled again, so later changes to _infos or _curves
  // don't reach them. Where keys repeat, the last entry wins.
  if (std::exchange(_initedSet, true)) return;
  for (const Handle<SimpleTransformInfo>& info : _infos) {
    if (info) _infoSet[HashOf(info->Key)] = info;
  }
  for (const CurveInfo& curve : _curves) _curveSet[HashOf(curve.Key)] = curve;
}

Node* SimpleTransformer2::GetTransform(std::string_view key) {
  InitSet();
  const auto found = key.empty() ? _infoSet.end() : _infoSet.find(HashOf(key));
  return found != _infoSet.end() && found->second ? &found->second->GetNode() : nullptr;
}

Vec3 SimpleTransformer2::GetPosition(std::string_view key) {
  const Node* mark = GetTransform(key);
  return mark ? mark->Position3D() : Vec3(0);
}

Vec3 SimpleTransformer2::GetRotation(std::string_view key) {
  const Node* mark = GetTransform(key);
  return mark ? EulerDegrees(mark->Rotation()) : Vec3(0);
}

Vec3 SimpleTransformer2::GetScale(std::string_view key) {
  const Node* mark = GetTransform(key);
  return mark ? mark->Scale3D() : Vec3(0);
}

const Curve* SimpleTransformer2::GetCurve(std::string_view key) {
  InitSet();
  const auto found = key.empty() ? _curveSet.end() : _curveSet.find(HashOf(key));
  return found != _curveSet.end() ? &found->second.Curve : nullptr;
}

// Looks for empty keys in all needs before it looks for failed lookups, because an empty key also
// counts as not found and would get the less helpful message. Only the first problem is logged.
bool SimpleTransformer2::Check(std::string_view operation, const Node* target,
                               std::initializer_list<Need> needs) {
  if (!target) {
    Log::Error("[SimpleTransformer2.{}] 타겟을 찾을 수 없습니다.", operation);
    return false;
  }
  for (const Need& need : needs) {
    if (!need.key.empty()) continue;
    Log::Error("[SimpleTransformer2.{}] {} 정보의 키가 없습니다.", operation, need.role);
    return false;
  }
  for (const Need& need : needs) {
    if (need.found) continue;
    Log::Error("[SimpleTransformer2.{}] {} 정보를 찾을 수 없습니다. key: {}", operation, need.role,
               need.key);
    return false;
  }
  return true;
}

void SimpleTransformer2::ChangeImmediate(Node* target, int option, std::string_view endKey) {
  if (!Check("ChangeImmediate", target, {})) return;
  if (endKey.empty())
    return Log::Error("[SimpleTransformer2.ChangeImmediate] 변경할 정보의 키가 없습니다.");
  const Node* end = GetTransform(endKey);
  if (!end) {
    return Log::Error(
        "[SimpleTransformer2.ChangeImmediate] 해당 키의 정보를 찾을 수 없습니다. key: {}", endKey);
  }
  Pose(*end).ApplyTo(*target, option);
}

RoutineHandle SimpleTransformer2::Change(Node* target, int option, float duration,
                                         std::string_view endKey, std::string_view curveKey,
                                         Action doneCallback, bool isClamped) {
  Node* end = GetTransform(endKey);
  const Curve* curve = GetCurve(curveKey);
  if (!Check("Change", target,
             {{kEnd, endKey, end != nullptr}, {kCurve, curveKey, curve != nullptr}})) {
    return Refuse(doneCallback);
  }
  // The target stands in as its own begin mark, so the change starts from its present pose.
  return StartChange(*target, option, duration, *target, *end, *curve, doneCallback, isClamped);
}

RoutineHandle SimpleTransformer2::Change(Node* target, int option, float duration,
                                         std::string_view beginKey, std::string_view endKey,
                                         std::string_view curveKey, Action doneCallback,
                                         bool isClamped) {
  const Node* begin = GetTransform(beginKey);
  Node* end = GetTransform(endKey);
  const Curve* curve = GetCurve(curveKey);
  if (!Check("Change", target,
             {{kBegin, beginKey, begin != nullptr},
              {kEnd, endKey, end != nullptr},
              {kCurve, curveKey, curve != nullptr}})) {
    return Refuse(doneCallback);
  }
  return StartChange(*target, option, duration, *begin, *end, *curve, doneCallback, isClamped);
}

RoutineHandle SimpleTransformer2::StartChange(Node& target, int option, float duration,
                                              const Node& begin, Node& end, const Curve& curve,
                                              Action doneCallback, bool isClamped) {
  if ((option & (Position | Rotation | Scale)) == 0) {
    Log::Error("[SimpleTransformer2.Change] 해당 옵션을 실행할 수 없습니다. option: {0}", option);
    return Refuse(doneCallback);
  }
  return StartRoutine(
      ChangePose(target, option, duration, Pose(begin), end, curve, doneCallback, isClamped));
}

RoutineHandle SimpleTransformer2::ChangePositionBezier(Node* target, EUpdateOption updateOption,
                                                       float duration, std::string_view middleKey,
                                                       std::string_view endKey,
                                                       std::string_view curveKey,
                                                       Action doneCallback) {
  return ChangeRangePositionBezier(target, updateOption, duration, middleKey, Vec3(0), endKey,
                                   Vec3(0), curveKey, std::move(doneCallback));
}

RoutineHandle SimpleTransformer2::ChangeRangePositionBezier(
    Node* target, EUpdateOption updateOption, float duration, std::string_view middleKey,
    Vec3 middleRange, std::string_view endKey, Vec3 endRange, std::string_view curveKey,
    Action doneCallback) {
  const Node* middle = GetTransform(middleKey);
  const Node* end = GetTransform(endKey);
  const Curve* curve = GetCurve(curveKey);
  if (!Check("ChangeBezier", target,
             {{kMiddle, middleKey, middle != nullptr},
              {kEnd, endKey, end != nullptr},
              {kCurve, curveKey, curve != nullptr}})) {
    return Refuse(doneCallback);
  }
  // Picked once for the flight; drawing them anew each frame would make the path jitter.
  const Vec3 middlePoint = RandomPointAbout(*middle, middleRange);
  const Vec3 endPoint = RandomPointAbout(*end, endRange);
  const bool fixedSteps = updateOption == EUpdateOption::FixedUpdate;
  return StartRoutine(
      FlyBezier(target, fixedSteps, duration, middlePoint, endPoint, *curve, doneCallback));
}

void SimpleTransformer2::Shake(Node* target, float duration, int shakingCount, float maxRange,
                               float rangeRatio, bool toSmall) {
  if (!target || shakingCount <= 0) return;
  const float interval = duration / static_cast<float>(shakingCount);
  const float range =
      toSmall ? maxRange : CalcShakeToLargeRange(maxRange, rangeRatio, shakingCount);
  // For a growing shake the ratio is turned round: 0.5 makes each swing twice as wide as the one
  // before. A ratio of 0 is passed on as it is, to keep clear of 1 / 0.
  const float growth = toSmall || rangeRatio == 0 ? rangeRatio : 1 / rangeRatio;
  StartRoutine(Swing(target, interval, shakingCount, range, growth));
}

}  // namespace Quillbark::Util::SimpleTF
