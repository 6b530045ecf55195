/*
 * Builds the two level windows and connects their widgets to the components that LvMgr drives.
 * BuildLvInfo makes the sheet with the heart, the progress bar and a scrolling list, which
 * BuildDetails fills with groups and lines. BuildLvUp makes the celebration with its reward
 * panels. Lines must be created below their group's node, since the group's container finds them
 * by searching there. LvMgr uses both window pointers in Awake, so BuildLevels must have set them
 * by then.
 */
#include "core/hud/game_screen_view.h"
#include "kitchen/menus/menu_type.h"
#include "progression/levels/lv_details.h"
#include "progression/levels/lv_mgr.h"
#include "progression/rewards/reward_panel.h"
#include "ui_kit/kit.h"
#include "world/benefits/benefit_data.h"

using namespace kit;

namespace {

// This is the most rewards that the level-up window can show, and LvUpCanvas hides the panels that
// a level leaves unused.
constexpr int kRewardPanels = 3;
constexpr float kLineWidth = kSheetWidth - 72;

/// The level on a heart, as on the currency bar.
Label& BuildLevelHeart(Node& parent, const Spot& spot, float letters) {
  Node& heart = Picture(parent, "Heart", spot, "icons/follow").GetNode();
  // The bottom inset grows with the letters, 14.4 for size 120 and 8.16 for size 68, and so lifts
  // the number towards the wide part of the heart.
  return Text(heart, "Level", Fill({0, 0, 0, letters * 0.12f}), Outlined(letters));
}

LvUpCanvas& BuildLvUp(Node& scene) {
  auto& canvas = BuildGameScreen<LvUpCanvas>(scene, "LvUpCanvas", Layer::announcement);
  Node& screen = canvas.GetNode();
  const Frame frame =
      Dialog(screen, "lv_up_title").ClosedBy(canvas, &LvUpCanvas::OnClickedCloseBtn);
  Node& stage = Box(frame.body, "Picture", Square(380));
  Rays(stage, "Rays", Square(500));
  canvas.lvText = &BuildLevelHeart(stage, Square(320), 120);

  Node& row = Row(frame.body, "Rewards", Size(kDialogWidth, 240));
  for (int i = 0; i < kRewardPanels; ++i) {
    RewardPanel& reward = BuildRewardPanel(row, "Reward", 240);
    // Both fits start from this size. A figure at 1.8 times 136 comes to about 245, while an icon
    // stays at 136.
    reward.thumImg->RectTr().At(Anchor::center).SetSize({136, 136});
    // The panel sits on the reward's own node, so switching it off hides the whole reward.
    auto& panel = reward.GetNode().Add<LvUpRewardPanel>();
    panel.reward = &reward;
    panel.iconFit = {.lift = 10};
    panel.figureFit = {.scale = 1.8f, .lift = 20};
    canvas.lvUpRewardPanels.push_back(&panel);
  }
  // This button and the dialog's own close share one handler, so the rewards are paid whichever
  // the player taps.
  TextButton(frame.body, "LvUpClaimBtn", kButtonSize, Tone::green, "word_receive")
      .Calls(canvas, &LvUpCanvas::OnClickedCloseBtn);
  Confetti(screen);
  return canvas;
}

// The name of the type serves as node name and as the end of the title's text key, so interior is
// titled by "lv_detail_interior". A new type needs a text under such a key.
Node& BuildGroup(Node& list, UserEffectDetailType type, Sprite icon) {
  Node& group = Stack(list, NameOf(type), kSheetWidth, 2);
  group.Add<UserEffectDetailContainer>(type);
  Node& heading = Box(group, "Heading", Size(kLineWidth, 76));
  Picture(heading, "Icon", At(Anchor::left, {0, 0}, {72, 72}), std::move(icon));
  Caption(heading, "Title", Fill({88, 0, 0, 0}), "lv_detail_" + NameOf(type), Left(Inked(42)));
  return group;
}

// `more` holds what a panel's constructor takes after the benefit type, such as the MenuType of a
// menu line. The title key also names the node. The value label must be handed over here, because
// UpdatePanel writes to it unchecked.
template <class Panel, class... More>
void BuildLine(Node& group, std::string titleKey, BenefitType type, More... more) {
  const Stat line = StatLine(group, titleKey, Size(kLineWidth, 56), titleKey);
  line.title.SetStyle(Left(Inked(34, kFadedInk)));
  line.node.Add<Panel>(type, more...).valueText = &line.value;
}

// The benefit types are borrowed as selectors: UserMenuDetailInfoPanel answers multi_pay_tip with
// the highest price and add_pay_tip with the average.
void BuildMenuLines(Node& group, MenuType menus) {
  BuildLine<UserMenuDetailInfoPanel>(group, "lv_top_price", BenefitType::multi_pay_tip, menus);
  BuildLine<UserMenuDetailInfoPanel>(group, "lv_average_price", BenefitType::add_pay_tip, menus);
}

void BuildDetails(Node& list) {
  using enum BenefitType;
  using Group = UserEffectDetailType;

  Node& furniture = BuildGroup(list, Group::interior, "icons/decor");
  // Here the benefit's own name is the title key. A type listed here needs a case in the panel's
  // Figure, or its line would keep the text it was built with.
  for (const BenefitType type : {add_pay_tip, add_min_per_gold, max_tip_capacity}) {
    BuildLine<UserInteriorDetailInfoPanel>(furniture, NameOf(type), type);
  }
  BuildMenuLines(BuildGroup(list, Group::bakeryMenu, "icons/bake"), MenuType::bread);
  BuildMenuLines(BuildGroup(list, Group::cafeMenu, "icons/match_coffee"), MenuType::coffee);

  Node& waiters = BuildGroup(list, Group::waiter, "icons/staff");
  // The pairing is the reverse of the menu lines, since the waiter panel gives the highest tip for
  // add_pay_tip. Exchanging the two types would put each title beside the wrong number.
  BuildLine<UserWaiterDetailInfoPanel>(waiters, "lv_top_tip", add_pay_tip);
  BuildLine<UserWaiterDetailInfoPanel>(waiters, "lv_average_tip", multi_pay_tip);

  Node& garden = BuildGroup(list, Group::garden, "icons/garden");
  for (const BenefitType type : {max_tip_capacity_garden, auto_visit_per_min_garden, cm_make_spd}) {
    BuildLine<UserGardenDetailContainer>(garden, NameOf(type), type);
  }
  Node& sets = BuildGroup(list, Group::setPackage, "icons/set_candy_shop");
  for (const BenefitType type : {add_pay_tip, add_min_per_gold}) {
    BuildLine<UserSetPackageDetailInfoPanel>(sets, NameOf(type), type);
  }
}

LvInfoCanvas& BuildLvInfo(Node& scene) {
  // Above the other screens, since the currency bar opens it from any of them.
  auto& canvas = BuildGameScreen<LvInfoCanvas>(scene, "LvInfoCanvas", Layer::info);
  Node& screen = canvas.GetNode();
  const Frame frame = Sheet(screen, "lv_info_title");
  frame.ClosedBy(canvas, &LvInfoCanvas::OnClickedCloseCanvas);

  // The top strip is 180 high and the list starts at 196, which leaves 16 between them. The heart
  // ends at 10 + 180 = 190, so the hint and the bar start at 210. A change to one of these sizes
  // has to be carried over to the others.
  Node& top = Box(frame.body, "Top", Dock(Edge::top, 180));
  canvas.lvText = &BuildLevelHeart(top, At(Anchor::left, {10, 0}, {180, 180}), 68);
  Caption(top, "Hint", Dock(Edge::top, 88, {210, 6, 10, 0}), "lv_info_hint", Left(kSmall));
  const Bar bar = ProgressBar(top, "Progress", Dock(Edge::bottom, 60, {210, 0, 10, 20}), kBerry);
  canvas.progressBarImg = &bar.fill;
  canvas.stateText = &bar.text;

  BuildDetails(ScrollList(frame.body, "List", Fill({0, 196, 0, 0})).content);
  return canvas;
}

}  // namespace

void BuildLevels(Node& scene) {
  auto& mgr = scene.AddChild("LvMgr").Add<LvMgr>();
  mgr.lvInfoCanvas = &BuildLvInfo(scene);
  mgr.lvUpCanvas = &BuildLvUp(scene);
}
