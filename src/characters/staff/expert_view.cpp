/*
 * Builds the node trees for the experts' tab and for the window about one expert, and hands their
 * labels, images and buttons to the panels that will fill them. Nothing here reads what the player
 * owns: the builders only set pointers, sprites and tap handlers, and the panels' own update
 * methods do the rest. A panel must therefore be fully wired before its first update, since those
 * methods use the pointers without checking them.
 */
#include "characters/experts/expert_catalogue.h"
#include "characters/experts/expert_skills.h"
#include "characters/staff/expert_tab.h"
#include "characters/staff/expert_window.h"
#include "characters/staff/staff_parts_view.h"

using namespace kit;

namespace {

// The panel keeps both faces, yellow and lilac, next to the image that wears them, so a change of
// look needs no rebuilding.
ExpertPricePanel& BuildPrice(Node& card) {
  Image& face = Picture(card, "Price", kStaffCardFoot, Face(Tone::yellow));
  auto& panel = face.GetNode().Add<ExpertPricePanel>();
  Node& amount = Row(face.GetNode(), "Amount", Fill(), 8);
  panel.bgPanelImg = &face;
  panel.normalBgPanel = Face(Tone::yellow);
  panel.eventBgSprite = Face(Tone::lilac);
  panel.currencyImg = &Picture(amount, "Icon", Square(46));
  // Clear of the rim, and of the gift in the corner, even for the longest words.
  panel.priceText = &Word(amount, "Value", 60, Outlined(32), 208);
  const Spot corner = On(Anchor::topLeft, {6, -10}, {52, 52});
  panel.eventObj = &Picture(face.GetNode(), "Gift", corner, "icons/daily_reward").GetNode();
  panel.subPanelText = &Tag(face.GetNode());
  return panel;
}

// Serves both the card and the window, so the icon and the text's left inset are worked out from
// the text size. A size of 40 gives an icon of 54 and an inset of 64, which keeps the words clear
// of the icon.
ExpertLockedPanel& BuildLock(Node& parent, const Spot& spot, const TextStyle& style) {
  Node& node = Inset(parent, "Lock", spot);
  auto& panel = node.Add<ExpertLockedPanel>();
  const float iconSide = style.size * 1.35f;
  panel.unlockImg = &Picture(node, "Icon", At(Anchor::left, {8, 0}, Vec2(iconSide)));
  panel.unlockValueText = &Text(node, "Needed", Fill({iconSide + 10, 0, 6, 0}), style);
  Picture(node, "Padlock", On(Anchor::topRight, {-8, -2}, {44, 44}), "icons/lock");
  return panel;
}

ExpertItemPanel& BuildEntry(Node& grid, const std::string& key) {
  const StaffCard card = BuildStaffCard(grid, key);
  auto& entry = card.node.Add<ExpertItemPanel>();
  // The capture refers to the component itself, not to the local name, so it holds for as long as
  // the node keeps the component.
  card.button.OnTap([&entry] { entry.OnClickedPanel(); });
  entry.portrait = &card.portrait;
  entry.nameText = &card.name;
  entry.lvText = &card.level;
  entry.redDotObj = &card.dot;
  // The duty button, the price and the lock all take the same spot at the card's foot, so only one
  // of them should be visible at a time.
  entry.setUpBtn = &BuildDutyButton<ExpertSetUpBtn>(card.node);
  entry.pricePanel = &BuildPrice(card.node);
  entry.expertLockedPanel = &BuildLock(card.node, kStaffCardFoot, Inked(kSmallestText));
  return entry;
}

ExpertPurchaseBtn& BuildHireButton(Node& body) {
  const Btn look = PriceButton(body, "HireBtn", Size(480, 124), Tone::green);
  auto& hire = look.node.Add<ExpertPurchaseBtn>();
  // The test reads the price that `SetExpertInfo` stored last, so the button follows whichever
  // expert the window shows.
  GreyUnless(look.Calls(hire, &ExpertPurchaseBtn::OnClickedBtn),
             [&hire] { return hire.IsAffordable(); });
  Tag(look.node, "word_employ");
  hire.btn = &look.button;
  hire.currencyImg = look.icon;
  hire.priceText = &look.label;
  hire.portraitPlacing = {0, 30, 1.5f, 1.5f};
  return hire;
}

// `BuildLevelPanel` has already made the level, bar and ready mark. Only the button is added here,
// because its type and its price label belong to experts.
ExpertSkillfulStatePanel& BuildSkillPoints(Node& body) {
  auto& panel = BuildLevelPanel<ExpertSkillfulStatePanel>(body);
  const Btn look =
      PriceButton(panel.GetNode(), "LvUpBtn", kStaffLvUpSpot, Tone::green, "icons/gold");
  Tag(look.node, "word_train_staff");
  panel.lvUpBtn = &look.node.Add<ExpertLvUpBtn>();
  panel.lvUpBtn->valueText = &look.label;
  DressLvUpButton(*panel.lvUpBtn, look);
  return panel;
}

}  // namespace

EmployCategoryPanel& BuildExpertPage(Node& pages) {
  const Scroller grid = BuildStaffGrid(pages, "ExpertList");
  auto& page = grid.view.GetNode().Add<ExpertCategoryPanel>();
  // One entry for each catalogue row, made once and kept in that order. The key only names the
  // card; the expert's data comes later, through `SetExpertInfo`.
  for (const ExpertData& row : ExpertLoader::Instance().GetExpertDatas()) {
    page.expertItemPanels.push_back(&BuildEntry(grid.content, row.key));
  }
  return page;
}

ExpertInfoCanvas& BuildExpertWindow(Node& scene) {
  auto& canvas = BuildStaffCanvas<ExpertInfoCanvas>(scene, "ExpertInfoCanvas", Layer::detail);
  const Frame frame = Dialog(canvas.GetNode()).ClosedBy(canvas, &ExpertInfoCanvas::OnClickedClose);
  canvas.nameText = &frame.title;
  canvas.portrait = &BuildWindowPortrait(frame.body);
  canvas.effectInfoPanel = &frame.body.Add<ExpertEffectInfoPanel>();
  canvas.effectInfoPanel->infoText = &Paragraph(frame.body, "Info", kDialogWidth);
  canvas.effectInfoPanel->expertDetailInfoPanels = BuildDetailLines(frame.body, kMostSkillLines);
  canvas.purchaseBtn = &BuildHireButton(frame.body);
  canvas.skillfulStatePanel = &BuildSkillPoints(frame.body);
  canvas.lockedPanel = &BuildLock(frame.body, Size(480, 104), kBody);
  return canvas;
}
