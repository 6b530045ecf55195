// A player with no plan, for shaking out crashes and logged errors.

#include <random>

#include "engine/base/clocks.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_queries.h"
#include "playtest/command.h"
#include "playtest/hand.h"

namespace playtest {
namespace {

/// Taps and drags at random. It has dice of its own, so the game's draws stay what they would be.
class Monkey {
 public:
  explicit Monkey(Session& session)
      : session_(session), dice_(session.options.seed + GameTime::Frame()) {}

  void Act() {
    const Vec2 point = Chance(kAimedPercent) ? Target() : Anywhere();
    if (Chance(kDragPercent)) {
      const Vec2 offset = (Anywhere() - point) / 2.f;
      Drag(session_, point, offset, /*fling=*/Chance(50));
    } else {
      TapAt(session_, point);
    }
    // Mostly too quick for windows to finish opening, which is where faults hide.
    session_.RunFrames(Below(Chance(kLingerPercent) ? kLingerFrames : kHurriedFrames));
  }

 private:
  static constexpr int kAimedPercent = 85;
  static constexpr int kWorldPercent = 25;
  static constexpr int kDragPercent = 10;
  static constexpr int kLingerPercent = 10;
  static constexpr int kLingerFrames = 180;
  static constexpr int kHurriedFrames = 20;

  int Below(size_t limit) { return static_cast<int>(dice_() % limit); }
  bool Chance(int percent) { return Below(100) < percent; }

  Vec2 Anywhere() {
    const int x = Below(Screen::Width());
    return Vec2(x, Below(Screen::Height()));
  }

  Vec2 Target() {
    std::vector<Vec2> points = Chance(kWorldPercent) ? WorldTargets() : std::vector<Vec2>();
    if (points.empty()) points = UiTargets();
    return points.empty() ? Anywhere() : points[Below(points.size())];
  }

  static std::vector<Vec2> UiTargets() {
    std::vector<Vec2> points;
    for (const VisibleUi& item : VisibleTappables()) {
      if (item.reachable) points.push_back(item.rect.Center());
    }
    return points;
  }

  static std::vector<Vec2> WorldTargets() {
    const Camera* camera = Camera::Main();
    if (!camera) return {};
    const Rect view = camera->WorldRect();
    std::vector<Vec2> points;
    for (const Collider* collider : Collider::AllWithin(view.Center(), view.height)) {
      if (const auto point = ReachablePoint(collider->GetNode())) points.push_back(*point);
    }
    return points;
  }

  Session& session_;
  std::mt19937_64 dice_;
};

const Command kMonkey("monkey TAPS", [](Session& session, const Arguments& arguments) {
  Monkey monkey(session);
  for (int left = arguments.Count(0); left > 0; --left) {
    if (!session.IsLaunched()) session.Launch();
    monkey.Act();
  }
});

}  // namespace
}  // namespace playtest
