/*
 * Builds the HUD's node tree for a scene and hands each manager raw pointers to the parts it
 * drives. BuildHud makes the main canvases first, then the currency bar, then a news column on an
 * overlay of its own, so that switching off the main canvas leaves the banners standing. The three
 * currency counters share one template and differ in type, place, icon and flight destination.
 */
#include "core/hud/hud_view.h"

#include "core/hud/currency_bar.h"
#include "core/hud/hud_layout.h"
#include "core/hud/main_ui.h"
#include "engine/ui/canvas.h"
#include "ui_kit/kit.h"
#include "world/effects/effect_mgr.h"
#include "world/wealth/hover_ui.h"

using namespace kit;

namespace {

constexpr float kSmallestTapMargin = 14;

// `Counter` can be a component type with `valueText` and `anim` fields. The concrete type is
// returned so that the caller can store it and fill in what only that type has.
template <class Counter>
Counter& BuildCounter(Node& bar, std::string name, const Spot& spot, Sprite icon,
                      UIDestinationType flights) {
  Node& pill = Pill(bar, std::move(name), spot);
  pill.Add<Button>().tapMargin = kSmallestTapMargin;
  auto& counter = pill.Add<Counter>();
  counter.valueText = &Text(pill, "Value", Fill({70, 4, 26, 4}), Right(kBody));
  const Spot leftEnd = On(Anchor::left, {18, 0}, {96, 96});
  Node& picture = Picture(pill, "Icon", leftEnd, std::move(icon)).GetNode();
  // The destination and the bump animation both sit on the icon, not on the whole pill.
  picture.Add<UIDestination>(flights);
  counter.anim = &Bump(picture);
  pill.Add<HoverUI>();
  return counter;
}

void BuildCurrencyBar(Node& scene) {
  auto& mgr = scene.AddChild("StateMgr").Add<StateMgr>();
  Node& bar = Overlay(scene, "StateCanvas", Layer::currencyBar);
  auto& canvas = bar.Add<StateCanvas>();
  mgr.stateCanvas = &canvas;

  auto& follow = BuildCounter<FollowerPanel>(bar, "Follow", hud::kFollowCounter, "icons/follow",
                                             UIDestinationType::follow);
  // The lookup depends on the name "Icon" that BuildCounter gives the picture, so rename both
  // together.
  follow.lvText = &Text(*follow.GetNode().Find("Icon"), "Level", Fill({0, 0, 0, 4}), Outlined(34));
  canvas.followPanel = &follow;
  canvas.goldPanel = &BuildCounter<GoldPanel>(bar, "Gold", hud::kGoldCounter, "icons/gold",
                                              UIDestinationType::gold);
  canvas.crystalPanel = &BuildCounter<CrystalPanel>(bar, "Crystal", hud::kCrystalCounter,
                                                    "icons/crystal", UIDestinationType::crystal);
}

}  // namespace

void BuildHud(Node& scene) {
  auto& mgr = scene.AddChild("MainUIMgr").Add<MainUIMgr>();
  Node& canvas = Overlay(scene, "MainUICanvas", Layer::hud);
  // MainUIMgr::Awake calls through this pointer, so it must be set before the manager awakes.
  mgr.mainUICanvas = &canvas.Add<MainUICanvas>();
  mgr.mainUICanvas->offerColumn = &Column(canvas, "Offers", hud::kOfferColumn, 20);
  mgr.mainWorldUICanvas =
      &AddCanvas(scene, "MainWorldUICanvas", CanvasKind::world).Add<MainWorldUICanvas>();
  BuildCurrencyBar(scene);
  mgr.newsColumn = &Column(Overlay(scene, "NewsCanvas", Layer::hud), "News", hud::kNewsColumn, 28);
}
