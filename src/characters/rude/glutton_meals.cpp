/*
 * Shows stolen meals on their way into the glutton and back out. One picture is used again for
 * every meal swallowed: it is set on the plate, flies to the mouth in two legs and hides. For the
 * return, each meal gets an object from the pool that flies out, lies a moment and gives way to
 * the gold effect. A count shared by these objects tells when the last effect is over.
 */
#include "characters/rude/glutton_meals.h"

#include "engine/base/random.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/tween.h"
#include "kitchen/menus/menu_catalogue.h"
#include "world/furniture/plate.h"
#include "world/wealth/wealth_mgr.h"

namespace {

constexpr float kToLipsSec = 0.3f;
constexpr float kGulpSec = 0.2f;
constexpr float kScatterRadius = 2.5f;
constexpr float kScatterSec = 0.4f;
constexpr float kLieSec = 0.5f;

}  // namespace

void GluttonyRudeStoledMenu::SetMenuData(const ObjectWithTakePlace& plate, const MenuData& menu) {
  ActiveMenu(true);
  GetNode().SetPosition(plate.GetNode().Position());
  spriteRdr->sprite = menu.thum;
}

void GluttonyRudeStoledMenu::Swallow(Vec2 mouthStart, Vec2 mouthEnd) {
  Node& node = GetNode();
  // The picture is used again and again, so tweens left from an earlier flight must not pull at
  // this one.
  KillTweens(node);
  // The flight before shrank it to 0.
  node.SetScale(1);
  TweenMove(node, mouthStart, kToLipsSec).OnComplete([&node, mouthEnd] {
    TweenMove(node, mouthEnd, kGulpSec);
  });
  // Shrinks over both legs, 0.5 seconds in all. The easing keeps it large at first: at the lips,
  // after 0.3 seconds, it is still 1 - 0.6 * 0.6 = 0.64 of its size.
  TweenScale(node, 0, kToLipsSec + kGulpSec).SetEase(Ease::InQuad).OnComplete([this] {
    ActiveMenu(false);
  });
}

void FoundMenu::SetMenuData(const MenuData& menu) { spriteRdr->sprite = menu.thum; }

void FoundMenu::MoveTo(Vec2 start, Vec2 target, Action onEnd) {
  GetNode().SetPosition(start);
  StartRoutine(ProceeMove(target, std::move(onEnd)));
}

Routine FoundMenu::ProceeMove(Vec2 target, Action onEnd) {
  co_await TweenMove(GetNode(), target, kScatterSec);
  co_await Seconds(kLieSec);
  SetActive(false);
  // The effect belongs to the UI, so the spot where the meal lay is turned into screen
  // coordinates.
  WealthMgr::Instance()->ShowWealthUIEffect(WealthType::gold, Camera::MainWorldToScreen() * target,
                                            onEnd);
}

void GluttonyRudeFoundMenu::ReturnMenu(const std::vector<const MenuData*>& meals, Vec2 from,
                                       Action endCallback) {
  // With 3 meals the count goes 2, 1, 0 and the third landing calls back. With no meals nothing
  // lands and the callback does not run, so the caller checks for an empty list first.
  const Action onLanded = [remaining = meals.size(), endCallback]() mutable {
    if (--remaining == 0) endCallback();
  };
  for (const MenuData* meal : meals) {
    const Vec2 direction = Random::InsideUnitCircle();
    // A point in the unit circle times at most 2.5 either way: no meal lands farther off than 2.5,
    // and more of them fall close by. A length of 0.8 and a factor of 1.5 give 1.2.
    const Vec2 target = from + direction * Random::Range(-kScatterRadius, kScatterRadius);
    FoundMenu& found = foundMenus.Take();
    found.SetMenuData(*meal);
    found.MoveTo(from, target, onLanded);  // Copies of a callback share its count.
  }
}
