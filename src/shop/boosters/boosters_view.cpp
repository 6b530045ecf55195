/*
 * Builds the boosters' part of the scene: a node that holds the manager and its timers, and a
 * column of tiles on the main HUD canvas. A tile gets the offering panel when the product table
 * sells its kind for a limited number of ads, and otherwise a panel that only counts down. The
 * tile's image, label and animators are handed to the panel by pointer, and the panel later plays
 * them through the trigger names given here. The main HUD canvas must exist before `BuildBoosters`
 * runs.
 */
#include "shop/boosters/boosters_view.h"

#include <cmath>

#include "core/hud/hud_layout.h"
#include "core/hud/main_ui.h"
#include "core/tables/packed_value.h"
#include "engine/base/strings.h"
#include "engine/graphics/animator.h"
#include "shop/boosters/subscription_catalogue.h"
#include "shop/boosters/subscription_mgr.h"
#include "shop/boosters/subscription_state_panels.h"
#include "shop/products/product_catalogue.h"
#include "ui_kit/kit.h"

using namespace kit;

namespace {

using enum SubscriptionCategory;

/// From the top, in the order in which the player meets them.
constexpr SubscriptionCategory kColumn[] = {sub_auto_accept_order, sub_pick_double_gold,
                                            sub_auto_gold_pick,    sub_invite,
                                            sub_pick_double_ing,   sub_no_ads};
// The swing to either side, so the icon moves between -9 and 9 degrees.
constexpr float kSwayDegrees = 9;
// A share of the full size: the tile's scale moves between 0.93 and 1.07.
constexpr float kBeckonScale = 0.07f;

/// The HUD offers what the shop sells for a few ads a day.
const ProductData* OfferedProduct(SubscriptionCategory category) {
  for (const ProductData& product : ProductLoader::Instance().GetProductDatas()) {
    const auto time = KeyCount::Parse(product.value);
    // `value` packs a booster's name with a duration, so the parsed key tells which booster the
    // product gives. Text that does not parse is passed over, and the first matching product wins.
    if (product.currency == Currency::ad_limit_count && time && time->key == NameOf(category)) {
      return &product;
    }
  }
  return nullptr;
}

/// Rests on "idle". On `trigger` it poses the node by a wave between -1 and 1.
Animator& AddWave(Node& node, std::string trigger, Callback<float> pose) {
  // The sine is 1 at t = 0.25, -1 at 0.75 and 0 at both 0 and 1. A full wave therefore starts and
  // ends in the pose that "idle" sets, without a jump.
  const auto wave = [pose](float t) { pose(std::sin(2 * kPi * t)); };
  return node.Add<Animator>()
      .AddClip(std::move(trigger), {.motion = wave, .motionSec = 1.2f})
      .AddMotion("idle", 0.01f, [pose](float) { pose(0); });
}

SubscriptionStatePanel& AddOffer(const Btn& tile, SubscriptionCategory category,
                                 const ProductData& product) {
  auto& offer = tile.node.Add<SubscriptionCountLimitStatePanel>(category);
  tile.Calls(offer, &SubscriptionCountLimitStatePanel::OnClickedBtn);
  offer.productKey = product.productKey;
  // For this currency the price is the number of ads a day. Text that is not a number gives 0,
  // which leaves no ads and so keeps the offer hidden.
  offer.limitCount = ParseInt(product.price).value_or(0);
  offer.inactiveColor = Color::Hex(0xFFFFFF, 0.6f);
  // On the tile's inner corner: the column stands at the screen's right edge.
  offer.adIconObj =
      &Picture(tile.node, "Ad", On(Anchor::topLeft, {10, -14}, {54, 54}), "icons/ad").GetNode();
  // The capture binds the node itself and not `tile`, a local of `BuildPanel` that is gone when
  // the wave plays.
  offer.panelAnim = &AddWave(tile.node, "free", [&node = tile.node](float wave) {
    node.SetScale(1 + kBeckonScale * wave);
  });
  return offer;
}

SubscriptionStatePanel& BuildPanel(Node& column, SubscriptionCategory category) {
  const Btn tile =
      TileButton(column, NameOf(category), Size(hud::kStatusTile.x, hud::kStatusTile.y), {});
  const ProductData* product = OfferedProduct(category);
  SubscriptionStatePanel& panel = product ? AddOffer(tile, category, *product)
                                          : tile.node.Add<SubscriptionStatePanel>(category);
  // Only `AddOffer` connects a tap, so a tile without a product has nothing to press.
  if (!product) tile.button.Plain();
  panel.thumImg = tile.icon;
  panel.timeText = &tile.label;
  // The sway turns the icon's node while the beckoning scales the whole tile, so the two animators
  // do not write to the same node.
  Node& icon = tile.icon->GetNode();
  panel.iconAnim =
      &AddWave(icon, "active", [&icon](float wave) { icon.SetAngle(kSwayDegrees * wave); });
  return panel;
}

}  // namespace

void BuildBoosters(Node& scene) {
  auto& mgr = scene.AddChild("SubscriptionMgr").Add<SubscriptionMgr>();
  Node& column =
      Column(MainUIMgr::Instance()->mainUICanvas->GetNode(), "Boosters", hud::kBoosterColumn, 12);
  // `SubscriptionMgr::Awake` goes through this pointer to the list of panels, so both must be
  // filled in before it runs.
  mgr.containerPanel = &column.Add<SubscriptionContainerPanel>();
  for (const SubscriptionCategory category : kColumn) {
    mgr.subscriptionTimers.push_back(&mgr.GetNode().Add<SubscriptionTimer>(category));
    // A kind without pictures gets no tile but keeps its timer, so `IsRunning` still answers for
    // it.
    if (SubscriptionLoader::Instance().GetSubscriptionInfo(category)) {
      mgr.containerPanel->subscriptionStatePanels.push_back(&BuildPanel(column, category));
    }
  }
}
