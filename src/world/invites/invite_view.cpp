/*
 * Builds the invite controls of the HUD: one overlay canvas that carries InviteMgr, with the crowd
 * notice, the ad button, the invite bar and the idle hint below it. Each helper creates its nodes,
 * stores pointers to the parts in the component that drives them, and returns a reference that its
 * caller wires in. BuildInvites runs the helpers in order, because the hint is hung on the
 * finished bar.
 */
#include "world/invites/invite_view.h"

#include "core/hud/hud_layout.h"
#include "engine/base/ease.h"
#include "engine/graphics/animator.h"
#include "ui_kit/kit.h"
#include "world/effects/effect.h"
#include "world/invites/invite_buttons.h"
#include "world/invites/invite_mgr.h"

namespace {

constexpr float kSteamSec = 0.5f;

// Factory for the pool in BuildMultiples. The effect sits on the label's own node, so moving or
// hiding that node takes the text with it.
MultiTouchInviteEffect& BuildFloatingMultiple(Node& panel) {
  Label& text = kit::Text(panel, "Multiple", kit::Size(240, 100), kit::Outlined(72, kit::kButter));
  auto& effect = text.GetNode().Add<MultiTouchInviteEffect>();
  effect.effectText = &text;
  return effect;
}

MultiTouchInviteEffectPanel& BuildMultiples(Node& bar) {
  Node& node = kit::Box(bar, "Multiples");
  auto& panel = node.Add<MultiTouchInviteEffectPanel>();
  panel.multiTouchInviteEffectPooling = {node, BuildFloatingMultiple};
  // Two boxes of no size serve only as markers for the path of a floating label. From start to end
  // it moves 40 units in x and 160 in y, both measured from the bar's top right corner.
  panel.startPosTr = &kit::Box(node, "From", kit::On(Anchor::topRight, {-30, 10}, {0, 0}));
  panel.endPosTr = &kit::Box(node, "To", kit::On(Anchor::topRight, {10, 170}, {0, 0}));
  return panel;
}

/// Puffs of steam, as from a kettle that has come to the boil.
AnimEffect& BuildSteam(Node& bar) {
  Node& node = kit::Box(bar, "Steam");
  std::vector<Image*> puffs;
  for (const float x : {-150.0f, -60.0f, 60.0f, 150.0f}) {
    puffs.push_back(
        &kit::Picture(node, "Puff", kit::On(Anchor::top, {x, 0}, {90, 90}), "effects/puff"));
  }
  // Over half a second the steam grows to 1.6 times its size and fades out. Halfway, at t = 0.5,
  // OutQuad gives 0.75, so the scale is 1.45 and the alpha 0.75. The list of puffs is captured by
  // value because it is a local that ends with this function.
  node.Add<Animator>().AddMotion("active", kSteamSec, [&node, puffs](float t) {
    node.SetScale(1 + 0.6f * ApplyEase(Ease::OutQuad, t));
    for (Image* puff : puffs) puff->SetAlpha(1 - t * t);
  });
  return node.Add<AnimEffect>();
}

InviteBtn& BuildInviteBar(Node& canvas) {
  Node& node = kit::Picture(canvas, "InviteBtn", hud::kInvite, Face(kit::Tone::yellow)).GetNode();
  node.Get<Image>()->raycastTarget = true;
  node.Add<Button>();
  auto& bar = node.Add<InviteBtn>();
  bar.bgBar = &kit::Picture(node, "Glow", kit::Fill({8, 8, 8, 18}), "ui/round");
  bar.bgBar->color = Color::White().WithAlpha(0.35f);
  kit::Caption(node, "Text", kit::Fill({20, 14, 20, 56}), "word_invite_btn", kit::Outlined(60));
  bar.progressBar =
      &kit::ProgressBar(node, "Progress", kit::At(Anchor::bottom, {0, 26}, {300, 32}), kit::kBerry)
           .fill;

  const kit::Spot corner = kit::On(Anchor::topLeft, {14, -10}, {84, 84});
  bar.boosterIconObj = &kit::Picture(node, "Booster", corner, "icons/sub_invite").GetNode();
  kit::Pulse(*bar.boosterIconObj);
  bar.animEffect = &BuildSteam(node);
  bar.multiTouchInviteEffectPanel = &BuildMultiples(node);
  return bar;
}

AdInviteBtn& BuildAdInvite(Node& canvas) {
  const kit::Btn button = kit::PriceButton(canvas, "AdInviteBtn", hud::kAdInvite, kit::Tone::blue,
                                           "icons/ad", "word_ad_invite_btn");
  auto& adInvite = button.node.Add<AdInviteBtn>();
  adInvite.adThumSprite = "icons/invite";
  button.Calls(adInvite, &AdInviteBtn::OnClickedBtn);
  return adInvite;
}

/// Takes the ad button's place while the crowd arrives.
Node& BuildCrowdNotice(Node& canvas) {
  // It uses the same spot as the ad button, so the two would overlap if both were active at once.
  Node& node = kit::Box(canvas, "AdInviteEffect", hud::kAdInvite);
  kit::Rays(node, "Rays", kit::Square(220));
  kit::Pulse(kit::Picture(node, "Icon", kit::Square(104), "icons/invite").GetNode(), 0.15f);
  return node;
}

// As a child of the bar, the hint moves and hides with it.
Node& BuildIdleHint(Node& bar) {
  Node& hint = kit::Box(bar, "InviteHint", kit::On(Anchor::right, {-40, -24}, {112, 131}));
  kit::Pulse(kit::Picture(hint, "Hand", kit::Fill(), "icons/hand").GetNode(), 0.14f);
  kit::PopIn(hint);
  return hint;
}

}  // namespace

void BuildInvites(Node& scene) {
  Node& canvas = kit::Overlay(scene, "InviteCanvas", kit::Layer::hud);
  auto& mgr = canvas.Add<InviteMgr>();
  // The manager's pointers are null until these lines have run, so nothing may use them before.
  mgr.adInviteEffectObj = &BuildCrowdNotice(canvas);
  mgr.adInviteBtn = &BuildAdInvite(canvas);
  mgr.inviteBtn = &BuildInviteBar(canvas);
  mgr.reqestInviteTouchObj = &BuildIdleHint(mgr.inviteBtn->GetNode());
}
