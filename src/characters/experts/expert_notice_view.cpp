/*
 * Builds the notice banner and hands its picture, texts and detail lines to the component that
 * fills them later. Texts and lines are stacked by a vertical layout, while the fire, the portrait
 * and the close button are anchored to the edges and marked floating.
 */
#include "characters/effect_detail_panel.h"
#include "characters/experts/expert_notice.h"
#include "characters/experts/expert_skills.h"
#include "core/hud/hud_layout.h"
#include "core/hud/main_ui.h"
#include "engine/graphics/animator.h"
#include "engine/ui/layout.h"
#include "ui_kit/kit.h"

using namespace kit;

namespace {

// The 200 keeps the text clear of the fire and the portrait at the left.
constexpr Padding kAroundText{200, 16, 60, 22};
constexpr float kTextWidth = 520;

EffectDetailPanel& BuildLine(Node& banner) {
  const Stat line = StatLine(banner, "Line", Size(kTextWidth, 38));
  auto& panel = line.node.Add<EffectDetailPanel>();
  panel.titleText = &line.title.SetStyle(Left(Inked(kSmallestText, kFadedInk)));
  panel.contentsText = &line.value.SetStyle(Right(Inked(kSmallestText)));
  return panel;
}

void BuildFire(Node& banner) {
  Image& fire = Picture(banner, "Fire", On(Anchor::left, {102, 14}, {200, 220}));
  Floating(fire.GetNode())
      .Add<Animator>()
      .ShowOn(fire)
      .AddClip("burn", {.frames = {"effects/fire_0", "effects/fire_1", "effects/fire_2"}})
      .SetDefaultClip("burn");
}

}  // namespace

ExpertEffectExecuteNoticeCanvas& BuildExpertNotice() {
  // A picture, so that what it covers for a moment can still be tapped.
  Image& plate = Picture(*MainUIMgr::Instance()->newsColumn, "ExpertNotice",
                         Size(hud::kNewsWidth, 0), "ui/plate");
  plate.color = kCream;
  Node& banner = plate.GetNode();
  auto& notice = banner.Add<ExpertEffectExecuteNoticeCanvas>();
  banner.Add<VerticalLayout>().SetPadding(kAroundText);
  // The plate is created with height 0 and takes its height from what is stacked in it.
  banner.Add<SizeFitter>(Fit::height);
  PopIn(banner);

  // Added before the portrait, so that the flames are drawn behind it.
  BuildFire(banner);
  notice.img = &Picture(banner, "Thum", On(Anchor::left, {102, 2}, {170, 170}));
  Floating(notice.img->GetNode());
  notice.nameText = &Paragraph(banner, "Name", kTextWidth, Left(Outlined(36, kButter)));
  notice.infoText = &Paragraph(banner, "Info", kTextWidth, Left(Inked(32)));
  // Three lines cover the longest description, the cashier's. A skill with a fourth line needs the
  // constant raised.
  for (int i = 0; i < kMostSkillLines; ++i)
    notice.expertDetailInfoPanels.push_back(&BuildLine(banner));

  Button& close =
      PictureButton(banner, "DismissBtn", On(Anchor::topRight, {-22, -20}, {64, 64}), "ui/close");
  // The reference stays good because the button and the notice belong to the same banner.
  Floating(close.OnTap([&notice] { notice.OnClickedClose(); }).GetNode());
  return notice;
}
