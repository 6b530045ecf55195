/*
 * Builds the tip window, its manager and the label over a tip case out of kit parts, and hands the
 * finished widgets to the components that use them. BuildTips adds the manager, links it to the
 * canvas, then fills the dialog body and routes the close, receive and ad buttons to the canvas.
 * BuildTipLabel works on its own and returns the panel to its caller. The links are plain pointers
 * to widgets in the scene, so they hold only while those nodes live.
 */
#include "world/tips/tip_view.h"

#include "core/hud/game_screen_view.h"
#include "engine/graphics/animator.h"
#include "ui_kit/kit.h"
#include "world/facilities/facility_scene.h"
#include "world/tips/tip_canvas.h"
#include "world/tips/tip_case_place.h"
#include "world/tips/tip_mgr.h"

using namespace kit;

namespace {

TipInfoContainer& BuildFacts(Node& body) {
  Node& facts = Stack(body, "Facts", kDialogWidth);
  auto& container = facts.Add<TipInfoContainer>();
  const Spot line = Size(700, 60);
  container.capacityText = &StatLine(facts, "Capacity", line, "tip_capacity").value;
  container.goldPerMinText = &StatLine(facts, "PerMinute", line, "word_gold_per_min").value;
  return container;
}

GoldPerMinBuffDisplayPanel& BuildExpertBonus(Node& body) {
  Node& row = Inset(body, "ExpertBonus", Size(kDialogWidth, 140), kPeach);
  auto& panel = row.Add<GoldPerMinBuffDisplayPanel>();
  // The picture is 180 high in a row of 140, so it is 40 taller than its panel. The left margin of
  // 196 for the text clears it: 12 + 180 = 192.
  panel.expertImg = &Picture(row, "Expert", At(Anchor::bottomLeft, {12, 0}, {180, 180}));
  panel.anim = &row.Add<Animator>().ShowOn(*panel.expertImg);
  panel.buffStateText = &Text(row, "Text", Fill({196, 10, 28, 10}), Left(Inked(36)));
  return panel;
}

}  // namespace

void BuildTips(Node& scene) {
  auto& mgr = scene.AddChild("TipMgr").Add<TipMgr>();
  auto& canvas = BuildGameScreen<TipCanvas>(scene, "TipCanvas", Layer::screen);
  Node& screen = canvas.GetNode();
  mgr.tipCanvas = &canvas;

  const Frame frame = Dialog(screen, "tipcase");
  frame.ClosedBy(canvas, &TipCanvas::OnClickedClose);
  Bob(Medallion(frame.body, "Jar", Square(300), "icons/tip").GetNode(), 6);
  canvas.tipText = &Text(frame.body, "TipAmount", Size(kDialogWidth, 96), Inked(68));
  canvas.infoContainer = &BuildFacts(frame.body);
  canvas.goldPerMinBuffDisplayPanel = &BuildExpertBonus(frame.body);

  Node& buttons = ButtonRow(frame.body);
  TextButton(buttons, "ReceiveTipBtn", kButtonSize, Tone::green, "word_receive")
      .Calls(canvas, &TipCanvas::OnClickedReceiveTip);
  PriceButton(buttons, "ReceiveTipAdBtn", kButtonSize, Tone::blue, "icons/ad",
              "word_receive_double")
      .Calls(canvas, &TipCanvas::OnClickedReceiveTipAd);
}

TipStatePanel& BuildTipLabel(Node& worldCanvas, std::string name, Vec2 position) {
  Node& bubble = Bubble(worldCanvas, std::move(name), WorldSpot(position, {190, 72}));
  auto& panel = bubble.Add<TipStatePanel>();
  // Button and panel sit on the same node, so the captured reference does not outlive its panel.
  bubble.Add<Button>([&panel] { panel.OnClickedPanel(); }).tapMargin = 28;
  // The case under the label answers a tap too.
  Box(bubble, "Case", On(Anchor::bottom, {0, -80}, {110, 160})).Add<Image>(Color::Clear());

  Picture(bubble, "Icon", At(Anchor::left, {10, 0}, {52, 52}), "icons/gold");
  panel.tipText = &Text(bubble, "Amount", Fill({60, 4, 14, 4}), kBody);
  panel.addEffectText = &Text(bubble, "Added", Size(220, 60), Outlined(44));
  // The path of the added amount is straight up, from 56 to 150, a rise of 94.
  panel.startEffectTextPos = {0, 56};
  panel.endEffectTextPos = {0, 150};
  return panel;
}
