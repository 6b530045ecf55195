/*
 * Builds the templates of the order bubbles and the two managers behind them. Both kinds share
 * BuildInfoPanels, which makes one balloon for each facing; the dine-in kind adds buttons and the
 * auto-accept stamp. The builders are handed to OrderMgr's pools as factories.
 */
#include "world/orders/order_view.h"

#include "engine/base/ease.h"
#include "engine/graphics/animator.h"
#include "engine/ui/button.h"
#include "ui_kit/motion.h"
#include "ui_kit/widgets.h"
#include "world/orders/order_mgr.h"
#include "world/orders/take_away_mgr.h"

namespace {

/// From the feet of a customer who faces right. Over its table, the bubble hides nobody's face.
constexpr Vec2 kBubbleOffset{58, 150};
constexpr Vec2 kBubbleSize{112, 120};
constexpr Vec2 kFoodOffset{0, 9};
constexpr float kStampSec = 0.35f;

void BuildInfoPanels(OrderPanel& order, const std::string& name) {
  for (const CharDirection facing : {CharDirection::left, CharDirection::right}) {
    // Mirrors the bubble in x only: its offset is (58, 150) for a customer facing right and (-58,
    // 150) for one facing left.
    const Vec2 side(facing == CharDirection::right ? 1 : -1, 1);
    Node& node =
        kit::Box(order.GetNode(), name, kit::On(Anchor::center, kBubbleOffset * side, kBubbleSize));
    kit::PopIn(node);
    // The flip is applied to the balloon alone. On the parent node it would mirror the food as
    // well.
    kit::Picture(node, "Balloon", kit::Fill(), "ui/order_bubble").GetNode().SetScale(side);

    auto& info = node.Add<OrderInfoPanel>();
    info.charDir = facing;
    info.thumImg = &kit::Picture(node, "Food", kit::On(Anchor::center, kFoodOffset, {80, 80}));
    order.stateInfoPanel.push_back(&info);
  }
}

OrderAutoAcceptEffectPanel& BuildAutoAcceptEffect(OrderPanel& order) {
  Node& node = kit::Box(order.GetNode(), "AutoAccept", kit::Square(0));
  const kit::Spot corner = kit::On(Anchor::center, {26, 34}, {64, 64});
  Node& stamp = kit::Picture(node, "Stamp", corner, "icons/check").GetNode();

  auto& effect = node.Add<OrderAutoAcceptEffectPanel>();
  effect.orderPanel = &order;
  // The stamp grows from nothing, overshoots a little and settles after 0.35 seconds. It then
  // rests until StartEffect's own timer of 0.8 seconds takes the order.
  effect.anim = &node.Add<Animator>().AddMotion(
      "active", kStampSec, [&stamp](float t) { stamp.SetScale(ApplyEase(Ease::OutBack, t)); });
  return effect;
}

OrderPanel& BuildDineInOrder(Node& parent) {
  auto& order = kit::Box(parent, "DineInOrder", kit::Square(0)).Add<DineInOrderPanel>();
  BuildInfoPanels(order, "OrderBubble");
  for (OrderInfoPanel* info : order.stateInfoPanel) {
    // Each facing gets its own button, since just the panel that fits the customer is active.
    info->GetNode().Add<Button>([&order] { order.OnClicked(); }).tapMargin = 8;
    kit::Pulse(info->thumImg->GetNode());
  }
  order.autoEffectPanel = &BuildAutoAcceptEffect(order);
  return order;
}

// No button is added here, and the inherited TakeOrder is empty, so this bubble has to be hidden
// from outside.
OrderPanel& BuildTakeAwayOrder(Node& parent) {
  auto& order = kit::Box(parent, "TakeAwayOrder", kit::Square(0)).Add<TakeAwayOrderPanel>();
  BuildInfoPanels(order, "TakeAwayBubble");
  return order;
}

}  // namespace

void BuildOrders(Node& scene) {
  Node& node = scene.AddChild("OrderMgr");
  // OrderMgr looks its pools up with at(), which throws on a missing key, so a new OrderType needs
  // an entry here.
  node.Add<OrderMgr>().poolingOrderStatePanels = {
      {OrderType::dine_in, {node, BuildDineInOrder}},
      {OrderType::take_away, {node, BuildTakeAwayOrder}}};
  scene.AddChild("TakeAwayMgr").Add<TakeAwayMgr>();
}
