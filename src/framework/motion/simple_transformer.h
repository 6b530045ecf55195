#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/curve.h"
#include "engine/scene/node.h"

namespace Quillbark::Util::SimpleTF {

/// A mark: its node's world position, world rotation and local scale are a pose with a name.
class SimpleTransformInfo : public Component {
 public:
  explicit SimpleTransformInfo(std::string key = {}) : Key(std::move(key)) {}

  std::string Key;
};

/// Moves, turns and scales other nodes between marks, along curves, both named by key. A request
/// that is refused logs an error and still calls back. A move whose target or end mark dies stops
/// without calling back.
class SimpleTransformer2 : public Component {
 public:
  /// Flags: which parts of a pose to change.
  enum EOption { Position = 1, Rotation = 2, Scale = 4 };
  enum class EUpdateOption { Update, FixedUpdate };

  struct CurveInfo {
    std::string Key;
    ::Curve Curve;
  };

  // An unknown key gives null or zero.
  Node* GetTransform(std::string_view key);
  Vec3 GetPosition(std::string_view key);
  /// Degrees from 0 to 360, turned about z, then x, then y.
  Vec3 GetRotation(std::string_view key);
  Vec3 GetScale(std::string_view key);
  const Curve* GetCurve(std::string_view key);

  void ChangeImmediate(Node* target, int option, std::string_view endKey);
  /// From the target's own pose to the mark, which may move meanwhile. Unless clamped, a curve
  /// that overshoots carries the target past it.
  RoutineHandle Change(Node* target, int option, float duration, std::string_view endKey,
                       std::string_view curveKey, Action doneCallback = {}, bool isClamped = true);
  RoutineHandle Change(Node* target, int option, float duration, std::string_view beginKey,
                       std::string_view endKey, std::string_view curveKey, Action doneCallback = {},
                       bool isClamped = true);

  /// Flies to where the end mark is now, on a path bent toward the middle mark.
  RoutineHandle ChangePositionBezier(Node* target, EUpdateOption updateOption, float duration,
                                     std::string_view middleKey, std::string_view endKey,
                                     std::string_view curveKey, Action doneCallback = {});
  /// The same with random points from boxes of these sizes about the marks.
  RoutineHandle ChangeRangePositionBezier(Node* target, EUpdateOption updateOption, float duration,
                                          std::string_view middleKey, Vec3 middleRange,
                                          std::string_view endKey, Vec3 endRange,
                                          std::string_view curveKey, Action doneCallback = {});

  /// Swings in x and z for `duration`, and takes one swing's time more to come home.
  void Shake(Node* target, float duration, int shakingCount, float maxRange,
             float rangeRatio = 0.75f, bool toSmall = true);

  // Read once, at the start or the first lookup. Of two equal keys the later wins.
  std::vector<Handle<SimpleTransformInfo>> _infos;
  std::vector<CurveInfo> _curves;

 private:
  /// A key that a request needs, and the word for it in the log.
  struct Need {
    std::string_view role;
    std::string_view key;
    bool found;
  };

  void Start() override { InitSet(); }
  void InitSet();
  /// Logs the first thing that the request lacks.
  static bool Check(std::string_view operation, const Node* target,
                    std::initializer_list<Need> needs);
  RoutineHandle StartChange(Node& target, int option, float duration, const Node& begin, Node& end,
                            const Curve& curve, Action doneCallback, bool isClamped);

  bool _initedSet = false;
  // By the hash of the key.
  std::map<uint32_t, Handle<SimpleTransformInfo>> _infoSet;
  std::map<uint32_t, CurveInfo> _curveSet;
};

}  // namespace Quillbark::Util::SimpleTF
