/*
 * Builds the login gift's manager and window, and hands the widgets to the components through
 * their public pointers. BuildDailyReward makes the dialog and calls BuildDay for each day, which
 * lays out one row and leaves its button to BuildDayBtn. No gift is read here, so the rows hold
 * nothing of a day's gift until SetDailyRewardData is called on them. The manager uses its window
 * pointer unchecked in Awake and UpdateGame, so that pointer must be set before either runs.
 */
#include <cmath>

#include "core/hud/main_ui.h"
#include "core/player/user_daily_reward_loader.h"
#include "engine/graphics/animator.h"
#include "engine/ui/layout.h"
#include "progression/daily_reward/daily_reward_mgr.h"
#include "ui_kit/kit.h"

using namespace kit;

namespace {

constexpr float kWidth = 860;
// The words start at 186 and so end at 596, while the button starts at 860 - 34 - 204 = 622. The
// throb widens the button by about 12 at most, which fits in that gap of 26.
constexpr float kTextWidth = 410;
/// Room that the day button's throb keeps from the words and the edge of its row.
constexpr float kThrob = 0.06f;

DailyRewardDayInfoBtn& BuildDayBtn(Node& row, int day) {
  const Btn look = TextButton(row, "DayBtn", At(Anchor::right, {-34, 0}, {204, 112}), Tone::green);
  auto& button = look.node.Add<DailyRewardDayInfoBtn>(day);
  look.Calls(button, &DailyRewardDayInfoBtn::OnClickedBtn);
  // White leaves the face as it is while the button is disabled, so the sprite alone tells the
  // day's state.
  look.button.disabledTint = Color::White();
  button.btn = &look.button;
  button.btnImg = &look.face;
  button.dayText = &look.label;
  button.rewardBtnSprite = Face(Tone::green);
  button.rewardedBtnSprite = Face(Tone::grey);
  button.inactiveSprite = Face(Tone::cream);
  // The sine rises from 0 to 1 and falls back as t goes from 0 to 1, so the scale runs 1, 1.06, 1
  // and repeats without a jump. The capture refers to the node itself and not to the local `look`,
  // which is gone by the time the clip plays.
  const auto throb = [&node = look.node](float t) {
    node.SetScale(1 + kThrob * std::sin(t * kPi));
  };
  button.anim = &look.node.Add<Animator>()
                     .AddClip("idle", {.loop = false})
                     .AddClip("active", {.motion = throb, .motionSec = 0.7f});
  return button;
}

DailyRewardPanel& BuildDay(Node& list, int day) {
  // Days count from 0 in the components and from 1 in the node names, so day 0 is "Day1".
  Node& row = Inset(list, fmt::format("Day{}", day + 1), Size(kWidth, 184));
  auto& panel = row.Add<DailyRewardPanel>(day);
  panel.targetObj = &Plate(row, "Today", Fill(), Color::Hex(0xFDE7A6));

  Node& gift = Box(row, "Gift", At(Anchor::left, {20, 0}, {150, 150}));
  panel.staffDisplayInfoObj = &Rays(gift, "Rays", Square(190)).GetNode();
  panel.thumImg = &Picture(gift, "Thum", Fill());
  const Spot corner = On(Anchor::topLeft, {16, -16}, {60, 60});
  panel.customerDisplayInfoObj = &Picture(gift, "New", corner, "icons/new").GetNode();
  panel.rewardedObj =
      &Picture(gift, "Taken", On(Anchor::bottomRight, {-30, 34}, {92, 92}), "icons/check")
           .GetNode();

  Node& words =
      Column(row, "Words", At(Anchor::left, {186, 0}, {kTextWidth, 176}), 0, Anchor::left);
  panel.valueText = &Paragraph(words, "Value", kTextWidth, Left(Inked(52)));
  panel.dailyRewardDetailInfoPanel = &words.Add<DailyRewardDetailInfoPanel>();
  panel.dailyRewardDetailInfoPanel->detailInfoTexts = {
      &Paragraph(words, "Line1", kTextWidth, Left(Inked(32))),
      &Paragraph(words, "Line2", kTextWidth, Left(Inked(28, kFadedInk)))};

  panel.dayInfoBtn = &BuildDayBtn(row, day);
  return panel;
}

}  // namespace

void BuildDailyReward(Node& scene) {
  auto& mgr = scene.AddChild("DailyRewardMgr").Add<DailyRewardMgr>();
  Node& screen = Overlay(scene, "DailyRewardCanvas", Layer::info);
  screen.Add<GamePopUp>();
  auto& canvas = screen.Add<DailyRewardCanvas>();
  mgr.dailyRewardCanvas = &canvas;

  const Frame frame = Dialog(screen, "word_daily_reward", kWidth);
  frame.ClosedBy(canvas, &DailyRewardCanvas::OnClickedClose);
  frame.body.Get<VerticalLayout>()->SetSpacing(14);
  canvas.closeBtnObj = &frame.close.GetNode();
  Caption(frame.body, "Hint", Size(kWidth, 50), "login_hint", kSmall);
  // Panels are added in day order, so a panel's place in the vector equals its day index.
  for (int day = 0; day < UserDailyRewardState::kDays; ++day) {
    canvas.dailyRewardPanels.push_back(&BuildDay(frame.body, day));
  }
}
