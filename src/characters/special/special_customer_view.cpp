/*
 * Adds the manager of special customers to the scene and gives it the function that builds one
 * figure. That function puts the collider, mover, artwork, sparkles and a single behaviour under
 * one node and links them by pointers. The manager calls it on a kind's first visit and runs
 * `InitCustomer` afterwards, so the links must be complete when it returns.
 */
#include "characters/special/special_customer_view.h"

#include "characters/figure_view.h"
#include "characters/special/gold_visitor.h"
#include "characters/special/investor.h"
#include "characters/special/special_customer_anim_mgr.h"
#include "characters/special/special_customer_mgr.h"
#include "characters/visitor_view.h"
#include "engine/audio/audio_clip.h"
#include "engine/graphics/particle_system.h"
#include "ui_kit/kit.h"
#include "world/effects/effect.h"

using namespace kit;

namespace {

/// Sets special customers apart from the crowd.
void BuildSparkles(Node& customer) {
  // At 3 a second, each living 0.6 to 0.9 seconds, about two sparkles are in the air at a time.
  const ParticleStyle sparkles{.sprites = {"effects/sparkle"},
                               .perSecond = 3,
                               .area = {130, 120},
                               .lifeSec = {0.6f, 0.9f},
                               .speed = {10, 30},
                               .direction = {60, 120},
                               .size = {24, 40}};
  // Pooled figures are switched off between visits, so the sparkles have to start again each time
  // the node is enabled.
  customer.AddChild("Sparkles", {0, 0.7f}).Add<ParticleSystem>(sparkles).playOnEnable = true;
}

// The mark overhead is made of pictures without a button, since this visitor is tapped on its
// body, through the collider with the special customers' tag.
SpecialCustomerBehaviour& BuildGoldVisitor(Node& customer, const SpecialCustomerData& data) {
  auto& visitor = customer.Add<TouchGoldSpawnSpecialCustomerBehaviour>();
  visitor.adSuggestCharThum = data.thum;
  visitor.adSuggestBgThum = "effects/glow";
  visitor.soundEffect = &customer.AddChild("TapSound").Add<SoundEffect>();
  visitor.soundEffect->clip = AudioClip::Load("sound/touch_gold");
  visitor.soundEffect->volume = 0.5f;

  Node& mark = BuildOverheadCanvas(customer, "TapMark", {72, 72});
  Picture(mark, "Coin", Fill(), "icons/gold");
  Pulse(Picture(mark, "Hand", On(Anchor::center, {30, -22}, {68, 68}), "icons/hand").GetNode(),
        0.12f);
  visitor.ableToTouchIcon = &mark;
  return visitor;
}

SpecialCustomerBehaviour& BuildInvestor(Node& customer, const SpecialCustomerData& data) {
  Node& canvas = BuildOverheadCanvas(customer, "InvestCanvas", {170, 150});
  auto& offer = canvas.Add<InvestSpecialCustomerCanvas>();
  offer.adSuggestCharThum = data.thum;
  Node& bubble = Bubble(canvas, "InvestBtn", Fill({0, 0, 0, 20}));
  // The button hangs below the canvas that owns `offer`, so the captured reference lasts as long
  // as the button can be clicked.
  bubble.Add<Button>([&offer] { offer.ClickedBtn(); });
  PopIn(bubble);
  Pulse(Picture(bubble, "Gold", Square(108), "icons/gold_large").GetNode());
  Picture(bubble, "Ad", On(Anchor::topRight, {-10, -12}, {64, 64}), "icons/ad");

  auto& investor = customer.Add<InvestSpecialCustomerBehaviour>();
  investor.investSpecialCustomerCanvas = &offer;
  return investor;
}

SpecialCustomer& BuildSpecialCustomer(Node& parent, const SpecialCustomerData& data) {
  Node& node = parent.AddChild(data.key);
  auto& customer = node.Add<SpecialCustomer>(data);
  BuildVisitorCollider(node, SpecialCustomer::kTag);
  customer.moveMgr = &node.Add<SpecialCustomerMoveMgr>();
  customer.animMgr = &BuildFigure<SpecialCustomerAnimMgr>(node);
  BuildSparkles(node);
  // Whatever is not `invest` becomes a gold visitor, so a further behaviour type needs a branch of
  // its own here. Both builders return the common base, which lets the two results share one
  // expression.
  customer.specialCustomerBehaviour = data.behaviour == SpecialBehaviourType::invest
                                          ? &BuildInvestor(node, data)
                                          : &BuildGoldVisitor(node, data);
  return customer;
}

}  // namespace

void BuildSpecialCustomers(Node& scene) {
  scene.AddChild("SpecialCustomerMgr").Add<SpecialCustomerMgr>().customerTemplate =
      BuildSpecialCustomer;
}
