/*
 * Builds the views of furniture sets: the card in the shop's list, the detail window and the
 * promotion popup. Each builder makes the nodes and hands pointers to them to a component, which
 * fills them later. The window and the popup serve every set, so their rows get as many panels as
 * the longest list in the catalogue needs, and the catalogue has to be loaded before. A card
 * belongs to one offer, so its scenery and pieces are fixed while it is built.
 */
#include "shop/set_packages/set_package_view.h"

#include "core/tables/lookup.h"
#include "kitchen/events/thema_event_catalogue.h"
#include "shop/prices/price_btn.h"
#include "shop/products/offer_card_view.h"
#include "shop/screen/shop_layout.h"
#include "shop/set_packages/set_element_panel.h"
#include "shop/set_packages/set_package_catalogue.h"
#include "shop/set_packages/set_package_panel.h"
#include "shop/set_packages/set_perk_panels.h"
#include "shop/set_packages/set_promotion_popup.h"
#include "shop/set_packages/set_purchase_btn.h"
#include "shop/set_packages/shop_set_package_panel.h"

using namespace kit;

namespace {

constexpr float kWidth = 900;
constexpr float kFigureLift = 30;
constexpr float kFigureScale = 1.4f;

/// The longest that one of the sets' lists is: so many panels serve every set.
template <class Item>
size_t Longest(std::vector<Item> SetPackageData::*list) {
  // With lists of 3 and 5 items the result is 5; an empty catalogue gives 0, so no panels are
  // made. Panels that a shorter list leaves over are hidden when a set is shown.
  size_t longest = 0;
  for (const SetPackageData& set : SetPackageLoader::Instance().GetSetPackageDatas()) {
    longest = std::max(longest, (set.*list).size());
  }
  return longest;
}

// The lift and scale take effect only for characters, once the panel gets its reward. Panel must
// be ShopRewardPanel or derive from it, since its fields are set here.
template <class Panel>
Panel& BuildReward(Node& row, float side) {
  auto& panel = Box(row, "Reward", Square(side)).Add<Panel>();
  panel.thumImg = &Picture(panel.GetNode(), "Thum", Square(side));
  panel.figureLift = kFigureLift;
  panel.figureScale = kFigureScale;
  return panel;
}

ShopSetPackagePanel& AddEntryPanel(Node& card, const ShopOffer& offer) {
  // The season is read only if the offer has one. Without an event for it there are no dates to
  // check, so the card gets the plain panel.
  const ThemaEventData* event =
      offer.season ? ThemaEventLoader::Instance().GetThemaEventData(*offer.season) : nullptr;
  if (!event) return card.Add<ShopSetPackagePanel>();
  auto& panel = card.Add<ShopSeasonSetPackagePanel>();
  panel.seasonInfo = {event->startDate, event->endDate, event->annually};
  return panel;
}

/// The set's pieces standing in its scenery.
void DressEntry(ShopSetPackagePanel& panel, const Banner& banner, const SetPackageData& set) {
  // The card later uses this key to refresh itself and to open the detail window.
  panel.setPackageKey = set.key;
  banner.picture.SetSprite(set.shopBgThum);
  ApplyOutlineTheme(*panel.titleText, set);
  ApplyOutlineTheme(*panel.ownCountText, set);
  Node& pieces = Row(banner.frame, "Pieces", Dock(Edge::bottom, 150, {20, 18}), 18);
  for (const SetElementData& element : set.setElementDatas) {
    Picture(pieces, "Piece", Size(148, 140), element.thum);
  }
}

ShopSetElementPanel& BuildElement(Node& row) {
  Node& card = Card(row, "Element", Size(172, 300));
  auto& panel = card.Add<ShopSetElementPanel>();
  Node& face = Box(card, "InfoBtn", Fill({0, 0, 0, 120}));
  // The action holds a reference to the panel, which sits on the same card as the button.
  face.Add<Button>([&panel] { panel.OnClickedInfoBtn(); });
  panel.thumImg = &Picture(face, "Thum", Fill({16, 22, 16, 6}));
  panel.nameText = &Text(face, "Name", Fill(12), kSmall);
  const Spot foot = At(Anchor::bottom, {0, 18}, {156, 96});
  panel.ownPanelObj =
      &Picture(card, "Owned", At(Anchor::bottom, {0, 28}, {76, 76}), "icons/check").GetNode();
  panel.purchaseBtn = &BuildPriceBtn(card, "BuyBtn", foot);
  return panel;
}

/// A patch in the set's colour, under a heading.
Node& BuildPerkBox(SetPackagePanel& panel, Node& parent, std::string name, float width,
                   std::string titleKey) {
  Node& box = Inset(parent, std::move(name), Size(width, 230));
  // The window recolours these images for each set it shows, so the box has to carry an Image of
  // its own.
  panel.infoBgImg.push_back(box.Get<Image>());
  Caption(box, "Title", Dock(Edge::top, 50, {16, 8}), std::move(titleKey), kNote);
  return box;
}

void BuildPerks(SetPackagePanel& panel, Node& body) {
  // The two boxes and their gap fill the width: 564 + 16 + 320 = 900.
  Node& perks = Row(body, "Perks", Size(kWidth, 230), 16);
  // Of the box's height of 230, 58 go to the heading and 10 to the lower edge; the 162 left hold
  // two lines of 78.
  Node& benefits = Column(BuildPerkBox(panel, perks, "Benefits", 564, "word_set_benefit"), "Lines",
                          Fill({0, 58, 0, 10}), 0, Anchor::center);
  panel.benefitPanel = &benefits.Add<ShopSetPackageMainBenefitPanel>();
  for (size_t i = 0; i < Longest(&SetPackageData::benefitDatas); ++i) {
    Node& line = Box(benefits, "Benefit", Size(516, 78));
    auto& benefit = line.Add<ShopSetPackageBenefitPanel>();
    benefit.titleText = &Text(line, "Title", Fill({0, 0, 130, 0}), Left(Inked(34)));
    benefit.valueText = &Text(line, "Value", Dock(Edge::right, 126), Right(Inked(34)));
    panel.benefitPanel->benefitPanels.push_back(&benefit);
  }
  Node& rewards = Row(BuildPerkBox(panel, perks, "Rewards", 320, "word_set_reward"), "Row",
                      Dock(Edge::bottom, 120, {0, 20}), 30);
  panel.rewardPanel = &rewards.Add<ShopSetPackageMainRewardPanel>();
  // Two pictures of 108 with the gap of 30 take 246 of the box's 320; three would take 384.
  for (size_t i = 0; i < Longest(&SetPackageData::rewardDatas); ++i) {
    auto& reward = BuildReward<ShopSetPackageRewardPanel>(rewards, 108);
    reward.GetNode().Add<Button>([&reward] { reward.OnClickedInfo(); });
    Picture(reward.GetNode(), "Info", On(Anchor::bottomRight, {-4, 14}, {44, 44}), "icons/info");
    panel.rewardPanel->rewardPanels.push_back(&reward);
  }
}

}  // namespace

ShopBasePanel& BuildSetEntry(Node& list, const ShopOffer& offer) {
  Node& card = Card(list, offer.key, Size(904, 430));
  ShopSetPackagePanel& panel = AddEntryPanel(card, offer);
  panel.key = offer.key;
  const Banner banner = Scenery(card, Dock(Edge::top, 256, {16, 16}));
  panel.titleText =
      &Text(banner.frame, "Title", Dock(Edge::top, 76, {28, 10, 300, 0}), Left(Outlined(46)));
  panel.ownCountText = &Text(banner.frame, "OwnCount", At(Anchor::topRight, {-28, -10}, {270, 76}),
                             Right(Outlined(34)));
  const auto& sets = SetPackageLoader::Instance().GetSetPackageDatas();
  // An offer and its set are linked by the product key. Only a match gives the card its set's key,
  // colours, scenery and pieces.
  if (const SetPackageData* set = FindRow(sets, &SetPackageData::productKey, offer.key)) {
    DressEntry(panel, banner, *set);
  }

  Node& benefits =
      Column(card, "Benefits", At(Anchor::bottomLeft, {28, 18}, {440, 136}), 0, Anchor::left);
  // Two lines of 68 fill the column's height of 136 exactly.
  for (size_t i = 0; i < Longest(&SetPackageData::benefitDatas); ++i) {
    Label& line = Text(benefits, "Benefit", Size(440, 68), Left(Inked(kSmallestText)));
    panel.benefitPanels.push_back(&line.GetNode().Add<ShopBenefitPanel>());
    panel.benefitPanels.back()->benefitText = &line;
  }
  Node& rewards = Row(card, "Rewards", At(Anchor::bottomLeft, {476, 22}, {190, 90}), 14);
  // Two pictures of 84 and the gap of 14 take 182 of the row's 190.
  for (size_t i = 0; i < Longest(&SetPackageData::rewardDatas); ++i) {
    panel.rewardPanels.push_back(&BuildReward<ShopRewardPanel>(rewards, 84));
  }
  TextButton(card, "BuyBtn", At(Anchor::bottomRight, {-22, 32}, {204, 104}), Tone::green,
             "word_view")
      .node.Add<ShopPurchaseBtn>();
  return panel;
}

SetPackagePanel& BuildSetPackagePanel(Node& scene) {
  Node& screen = Overlay(scene, "SetPackagePanel", Layer::setDetail);
  auto& panel = screen.Add<SetPackagePanel>();
  const Frame frame = Dialog(screen, "word_furniture_set", kWidth);
  frame.ClosedBy(panel, &SetPackagePanel::OnClickedClose);

  const Banner banner = GroundScenery(frame.body, Size(kWidth, 270));
  panel.bgImg = &banner.picture;
  panel.titleText =
      &Text(banner.frame, "Title", On(Anchor::center, {0, 50}, {560, 110}), Outlined(72));
  panel.ownCountText =
      &Text(banner.frame, "OwnCount", On(Anchor::center, {0, -40}, {400, 70}), Outlined(46));
  // This copies the pointers, so both labels have to be assigned before.
  panel.themeOutlineTexts = {panel.titleText, panel.ownCountText};

  Node& elements = Row(frame.body, "Elements", Size(kWidth, 300), 10);
  panel.elementMainPanel = &elements.Add<ShopSetElementMainPanel>();
  // Five cards fill the row exactly: 5 * 172 + 4 * 10 = 900.
  for (size_t i = 0; i < Longest(&SetPackageData::setElementDatas); ++i) {
    panel.elementMainPanel->shopSetElementPanels.push_back(&BuildElement(elements));
  }
  BuildPerks(panel, frame.body);

  Node& whole = Inset(frame.body, "WholeSet", Size(kWidth, 150));
  Caption(whole, "Text", Fill({32, 10, 380, 10}), "message_buy_whole_set", Left(kBody));
  // The whole row is switched, so its text and button disappear together once the set is bought or
  // complete.
  panel.purchsePanelObj = &whole;
  panel.purchaseBtn = &whole.Add<ShopSetPackagePurchaseBtn>();
  panel.purchaseBtn->priceBtn =
      &BuildPriceBtn(whole, "BuyBtn", At(Anchor::right, {-20, 0}, {340, 116}));
  return panel;
}

void BuildSetPromotion(Node& scene) {
  Node& screen = Overlay(scene, "SetPromotionPopup", Layer::popup);
  auto& popup = PopupMgr::Instance()->Register(screen.Add<ShopPBPackagePopupCanvas>());
  const Frame frame = Dialog(screen, "word_furniture_set");
  frame.ClosedBy(popup, &ShopPBPackagePopupCanvas::OnClickedClose);
  // The popup reads this panel's place in InitCanvas, so it must be set before that runs.
  popup.mainPanel = &frame.panel;

  const Banner banner = Scenery(frame.body, Size(kDialogWidth, 520));
  popup.bgImg = &banner.picture;
  popup.setNameText = &Text(banner.frame, "Name", Dock(Edge::top, 120, {30, 70}), Outlined(72));
  popup.needOutlineText = {popup.setNameText};
  Node& pieces = Row(banner.frame, "Pieces", Dock(Edge::bottom, 190, {16, 140}), 8);
  for (size_t i = 0; i < Longest(&SetPackageData::setElementDatas); ++i) {
    popup.elementImgs.push_back(&Picture(pieces, "Piece", Size(140, 190)));
  }
  Translate(Paragraph(frame.body, "Text", kDialogWidth), "message_set_promotion");
  TextButton(frame.body, "SeeBtn", Size(480, 124), Tone::yellow, "word_go_to_see")
      .Calls(popup, &ShopPBPackagePopupCanvas::OnClickedGoToSee);
}
