/*
 * Builds the main-quest window, the HUD line and the guides as nodes, and stores pointers to their
 * parts in the components that drive them. BuildMainQuest is the entry point and hangs the three
 * results on QuestMgr, through which they reach one another. The main UI's canvas has to exist
 * beforehand, because the HUD line is placed under it. No quest is bound here; that is left to
 * SetMainQuest and SetMainQuestData.
 */
#include <cmath>

#include "core/events/red_dot_mgr.h"
#include "core/hud/game_screen_view.h"
#include "core/hud/hud_layout.h"
#include "core/hud/main_ui.h"
#include "engine/graphics/animator.h"
#include "progression/quests/main_quest_btn_panel.h"
#include "progression/quests/main_quest_guides.h"
#include "progression/quests/main_quest_window.h"
#include "progression/quests/quest_mgr.h"
#include "progression/quests/quests_view.h"
#include "progression/rewards/reward_panel.h"
#include "ui_kit/kit.h"

using namespace kit;

namespace {

constexpr float kWidth = 720;

// Adds a panel below the main one and registers it in mainQuestValuePanels. SetMainQuestValueState
// walks that list to switch panels on and off, so a panel missing from it would never be filled or
// hidden.
template <class Panel>
Panel& AddValuePanel(MainQuestValueMainPanel& main, std::string name) {
  auto& panel = Stack(main.GetNode(), std::move(name), kWidth, 12, Color::Clear()).Add<Panel>();
  main.mainQuestValuePanels.push_back(&panel);
  return panel;
}

Image& BuildGoalPicture(Node& panel) {
  Image& picture = Medallion(panel, "Picture", Square(320));
  // The centred picture of 210 leaves a rim of 55 on each side of the 320 medallion.
  picture.RectTr().At(Anchor::center).SetSize({210, 210});
  return picture;
}

MainQuestValueMainPanel& BuildValuePanels(Node& body) {
  auto& main = Stack(body, "Value", kWidth, 0, Color::Clear()).Add<MainQuestValueMainPanel>();

  auto& count = AddValuePanel<MainQuestOnlyTextValuePanel>(main, "only_text");
  count.valueStateText = &Text(count.GetNode(), "Count", Size(kWidth, 170), Outlined(104, kButter));

  auto& thing = AddValuePanel<MainQuestOnlyImageValuePanel>(main, "only_img");
  thing.img = &BuildGoalPicture(thing.GetNode());
  // This fit is applied only to experts. Interiors and menus share the panel but get a plain
  // PictureFit.
  thing.figureFit = {.scale = 1.5f, .lift = 30};

  auto& stock = AddValuePanel<MainQuestImageAndTextValuePanel>(main, "img_and_text");
  stock.img = &BuildGoalPicture(stock.GetNode());
  stock.valueStateText = &Text(stock.GetNode(), "Count", Size(kWidth, 80), Outlined(60, kButter));
  return main;
}

MainQuestCanvas& BuildWindow(Node& scene) {
  auto& canvas = BuildGameScreen<MainQuestCanvas>(scene, "MainQuestCanvas", Layer::screen);
  Node& screen = canvas.GetNode();
  const Frame frame = Dialog(screen, {}, kWidth).ClosedBy(canvas, &MainQuestCanvas::CloseBtn);
  canvas.titleText = &frame.title;
  canvas.subText = &Paragraph(frame.body, "Goal", kWidth, kHeading);
  canvas.valueMainPanel = &BuildValuePanels(frame.body);

  Node& prize = Row(Inset(frame.body, "Prize", Size(kWidth, 200)), "Row", Fill(), 40);
  Translate(Word(prize, "Title", 80, kHeading, 380), "word_reward");
  canvas.rewardPanel = &prize.Add<MainQuestRewardPanel>();
  canvas.rewardPanel->reward = &BuildRewardPanel(prize, "Reward", 168);

  // The two buttons never show together: UpdateCanvas activates this one when the reward can be
  // claimed, and the guide button only when it cannot.
  canvas.clearBtn = &TextButton(frame.body, "ClearBtn", kButtonSize, Tone::green, "word_receive")
                         .Calls(canvas, &MainQuestCanvas::OnClickedClear)
                         .button;
  canvas.guideBtn = &TextButton(frame.body, "GuideBtn", kButtonSize, Tone::yellow, "word_go_to")
                         .Calls(canvas, &MainQuestCanvas::OnClickedGuide)
                         .button;
  return canvas;
}

Animator& BuildWiggle(Node& icon) {
  // As t goes from 0 to 1 the sine makes three full swings, while the factor (1 - t) lets them die
  // away. The first peak, at t = 1/12, is about 14 * 11/12 = 12.8. The angle is 0 at both ends, so
  // the icon starts and finishes upright. The reference to icon is held by an animator on that
  // same node.
  const auto wiggle = [&icon](float t) { icon.SetAngle(14 * std::sin(t * 6 * kPi) * (1 - t)); };
  return icon.Add<Animator>()
      .AddClip("idle", {.loop = false})
      .AddClip("active", {.motion = wiggle, .motionSec = 1.2f});
}

MainQuestBtnPanel& BuildHudPanel(Node& mainHud) {
  Node& pill = Pill(mainHud, "MainQuestPanel", hud::kMainQuest);
  auto& panel = pill.Add<MainQuestBtnPanel>();
  // The whole pill opens the window, while the go-to and claim buttons added further down have
  // their own handlers.
  pill.Add<Button>([&panel] { panel.OnClickedOpenMainQuest(); }).pressedScale = 0.98f;

  const Spot iconSpot = On(Anchor::left, {56, 0}, {80, 80});
  // The rays share the icon's centre and are 150 across against its 80, so they stand out by 35 on
  // each side.
  panel.clearEffectObj = &Rays(pill, "Rays", On(Anchor::left, {56, 0}, {150, 150})).GetNode();
  panel.normalIcon = "icons/quest";
  panel.clearIcon = "icons/gift";
  panel.iconImg = &Picture(pill, "Icon", iconSpot, panel.normalIcon);
  panel.iconAnim = &BuildWiggle(panel.iconImg->GetNode());
  // The margins keep the text between the icon and the bar. The bar takes up 264 plus its offset
  // of 20, or 284 from the right, which stays within the 290 left free here.
  panel.mainQuestInfoText = &Text(pill, "Goal", Fill({104, 6, 290, 6}), Left(Inked(32)));

  const Bar bar = ProgressBar(pill, "Progress", At(Anchor::right, {-20, 0}, {264, 52}));
  panel.processPanelObj = &bar.node;
  panel.progressBarImg = &bar.fill;
  panel.processText = &bar.text;

  // Both buttons can use the same spot because UpdatePanel never activates them together.
  const Spot step = At(Anchor::right, {-24, 0}, {236, 80});
  panel.goToBtnObj = &TextButton(pill, "GoToBtn", step, Tone::yellow, "word_go_to")
                          .Calls(panel, &MainQuestBtnPanel::OnClickedGoTo)
                          .node;
  panel.clearBtnObj = &TextButton(pill, "ClearBtn", step, Tone::green, "word_receive")
                           .Calls(panel, &MainQuestBtnPanel::OnClickedClear)
                           .node;
  Pulse(*panel.clearBtnObj, 0.04f);
  BuildRedDot(pill, RedDotCategory::main_quest);
  return panel;
}

MainQuestGuideMgr& BuildGuides(Node& scene, Node& parent) {
  Node& node = parent.AddChild("Guides");
  node.Add<MainQuestGuideInvite>();
  node.Add<MainQuestGuideCollectIngredient>();
  node.Add<MainQuestGuideHire>();
  node.Add<MainQuestGuidePuchaseRecipe>();
  node.Add<MainQuestGuidePurchaseExpert>();
  node.Add<MainQuestGuidePurchaseInterior>();
  // The base class serves this kind, and its StartGuide does nothing. It still counts as a guide,
  // so Guide closes the window; without this entry it would return before doing so.
  node.Add<MainQuestGuide>(std::vector{QuestMissionType::upgrade_customer});

  Node& overlay = Overlay(scene, "GuideTouchCanvas", Layer::hud);
  auto& touch = overlay.Add<MainQuestGuideTouchCanvas>();
  // The box has no size, so its position is exactly the point to show. The hand is offset inside
  // it to bring the fingertip onto that point.
  touch.touchRectTr = &Box(overlay, "GuidePointer", Square(0));
  // The picture's pivot is its fingertip.
  const Sprite hand = "icons/hand";
  Picture(*touch.touchRectTr, "Hand", On(Anchor::center, hand.Bounds().Center(), hand.Size()),
          hand);
  // Pulsing the box and not the picture scales the hand about the fingertip, which therefore stays
  // on its target.
  Pulse(*touch.touchRectTr, 0.15f);

  auto& guides = node.Add<MainQuestGuideMgr>();
  guides.touchCanvas = &touch;
  return guides;
}

}  // namespace

void BuildMainQuest(Node& scene, QuestMgr& mgr) {
  mgr.mainQuestCanvas = &BuildWindow(scene);
  mgr.mainQuestBtnPanel = &BuildHudPanel(MainUIMgr::Instance()->mainUICanvas->GetNode());
  mgr.mainQuestGuideMgr = &BuildGuides(scene, mgr.GetNode());
}
