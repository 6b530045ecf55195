/*
 * Builds the scene objects behind drops, amounts and flying icons, and gives WealthMgr its pools.
 * Each pool pairs a parent node with a builder that makes one more item under it. The motions are
 * functions of a time from 0 to 1 that pose the nodes, so a pose depends on that time alone.
 * BuildWealth also adds the hover and effect managers, which WealthMgr uses without a null check.
 */
#include "world/wealth/wealth_view.h"

#include <cmath>

#include "engine/base/ease.h"
#include "engine/graphics/animator.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/particle_graphic.h"
#include "ui_kit/kit.h"
#include "world/benefits/benefit_mgr.h"
#include "world/effects/effect_mgr.h"
#include "world/wealth/hover_ui.h"
#include "world/wealth/wealth_mgr.h"

using namespace kit;

namespace {

constexpr float kDropScale = 0.56f;
/// Wider than the picture: a thumb is not precise.
constexpr float kDropTapRadius = 0.55f;
constexpr float kIconSize = 84;

/// One hop of a falling drop: how long it takes and how high it goes.
struct Hop {
  float seconds;
  float height;
};
constexpr Hop kHops[] = {{0.36f, 1.15f}, {0.2f, 0.3f}, {0.12f, 0.09f}};
// The hops take 0.68 seconds together, longer than the 0.5 of Wealth::kFallSec. A drop therefore
// stops travelling, and can be picked up, during its second hop.
constexpr float kHopsSec = kHops[0].seconds + kHops[1].seconds + kHops[2].seconds;

// The picture's path is made from the enum name, so renaming a kind also changes the file it
// needs.
Sprite IconOf(WealthType type) { return "icons/" + NameOf(type); }

float HopHeight(float seconds) {
  for (const Hop& hop : kHops) {
    const float t = seconds / hop.seconds;
    // A parabola that is 0 at both ends of the hop and peaks in the middle. At 0.46 seconds the
    // first hop is over, 0.1 of the second hop's 0.2 remain, t is 0.5 and the height is the full
    // 0.3.
    if (t < 1) return 4 * t * (1 - t) * hop.height;
    seconds -= hop.seconds;
  }
  return 0;
}

/// Tossed up spinning, it bounces twice while its shadow stays on the floor.
void PoseDrop(Node& body, Node& shadow, float t) {
  const float seconds = t * kHopsSec;
  const float height = HopHeight(seconds);
  const float toss = Clamp01(seconds / kHops[0].seconds);
  const float size = kDropScale * Lerp(0.4f, 1.0f, ApplyEase(Ease::OutBack, toss));
  // One whole turn during the first hop, faked by squeezing the width. The floor of 0.2 keeps the
  // drop from vanishing edge-on, and at the end of the toss the cosine is 1, so it lies facing the
  // player.
  const float face = std::max(std::abs(std::cos(toss * 2 * kPi)), 0.2f);
  body.SetLocalPosition({0, height}).SetScale({size * face, size});
  // The shadow shrinks as the drop rises, to about 0.47 at the top of the first hop, and is full
  // size again on the floor.
  shadow.SetScale(1 / (1 + height));
}

template <class Kind>
Wealth& BuildDrop(Node& parent) {
  Node& node = parent.AddChild("Drop");
  auto& drop = node.Add<Kind>();
  // Named only now, because the kind is known from the component.
  node.SetName(NameOf(drop.wealthType) + "_drop");
  node.Add<Collider>(Wealth::kTag, Collider::Circle(kDropTapRadius));

  Node& shadow =
      AddSprite(node, "Shadow", "effects/drop_shadow", {0, -0.27f}, SortingLayer::drops, -1)
          .GetNode();
  Node& body =
      AddSprite(node, "Body", IconOf(drop.wealthType), {0, 0}, SortingLayer::drops).GetNode();
  // Wealth::Spawn triggers this motion by the name "drop", so the two must match.
  drop.anim = &node.Add<Animator>().AddMotion(
      "drop", kHopsSec, [&body, &shadow](float t) { PoseDrop(body, shadow, t); });
  return drop;
}

template <class Kind>
Kind& BuildValueText(Node& parent, Color color) {
  Node& node = Box(parent, "ValueText", Size(300, 70));
  auto& text = node.Add<Kind>();
  AddUiParticles(node, "Sparkles",
                 {.sprites = {"effects/sparkle"},
                  .burst = 5,
                  .lifeSec = {0.3f, 0.45f},
                  .speed = {260, 420},
                  .gravity = {0, -700},
                  .drag = 3,
                  .size = {48, 76},
                  .endScale = 0.4f})
      .playOnEnable = true;

  // The words have their own node so that the pop and fade leave the sparkles alone, and do not
  // disturb the parent, which is moved as the text rises.
  Node& words = Row(node, "Words", Fill({0, -30, 0, 30}), 10);
  text.valueText = &Word(words, "Value", 70, Outlined(52, color));
  auto& group = words.Add<CanvasGroup>();
  const auto popAndFade = [&words, &group](float t) {
    // The words reach full size in the first quarter of the motion and fade during the last sixth.
    words.SetScale(Lerp(0.5f, 1.0f, ApplyEase(Ease::OutBack, Clamp01(t * 4))));
    group.alpha = Clamp01((1 - t) * 6);
  };
  node.Add<Animator>()
      .AddMotion("rise", WealthValueText::kRiseSec + 0.05f, popAndFade)
      .SetDefaultClip("rise");
  return text;
}

WealthValueText& BuildGoldText(Node& parent) {
  auto& text = BuildValueText<GoldValueText>(parent, kButter);
  // Found by the name BuildValueText gives it. Inside that row the multiplier pops and fades
  // together with the amount.
  text.multiTouchGoldText =
      &Word(*text.GetNode().Find("Words"), "Multiplier", 70, Outlined(44, kBerry));
  return text;
}

Template<WealthValueText> PlainText(Color color) {
  return [color](Node & parent) -> auto& { return BuildValueText<WealthValueText>(parent, color); };
}

Template<WealthTakenEffect> FlyingIcon(WealthType type) {
  // The kind is captured by value, since the builder is kept in a pool after this function has
  // returned.
  return [type](Node & parent) -> auto& {
    Node& icon = Picture(parent, NameOf(type) + "_icon", Square(kIconSize), IconOf(type)).GetNode();
    PopIn(icon);
    return icon.Add<WealthTakenEffect>();
  };
}

}  // namespace

void BuildWealth(Node& scene) {
  scene.AddChild("BenefitMgr").Add<BenefitMgr>();
  scene.AddChild("HoverUIMgr").Add<HoverUIMgr>();

  Node& sky = Overlay(scene, "EffectUICanvas", Layer::flyingIcons);
  scene.AddChild("EffectMgr").Add<EffectMgr>().effectUICanvas = &sky.Add<EffectUICanvas>();

  Node& floor = scene.AddChild("WealthMgr");
  auto& mgr = floor.Add<WealthMgr>();
  mgr.poolingWealthList[WealthType::gold] = {floor, BuildDrop<Gold>};
  mgr.poolingWealthList[WealthType::crystal] = {floor, BuildDrop<Crystal>};
  mgr.poolingWealthList[WealthType::follow] = {floor, BuildDrop<Follow>};

  Node& texts = Overlay(scene, "WealthTextCanvas", Layer::area);
  mgr.poolingWealthValueTextList[WealthType::gold] = {texts, BuildGoldText};
  mgr.poolingWealthValueTextList[WealthType::crystal] = {texts, PlainText(kSky)};
  mgr.poolingWealthValueTextList[WealthType::follow] = {texts, PlainText(kBerry)};

  // Every kind can fly, ad tickets included, though they have no pool for drops or for texts.
  for (const WealthType type : EnumValues<WealthType>()) {
    mgr.poolingWealthTakenEffectList[type] = {sky, FlyingIcon(type)};
  }
}
