/*
 * Builds the widget trees of the two furniture screens and fills in the pointers through which
 * their components work. BuildInteriorInfo makes the manager, then the slot screen with its
 * arrows, preview and two lists, then the small dialog. The cards of both lists are made here, and
 * the lists later hand offers to them instead of making new ones. The helpers return references to
 * components that sit on nodes, so the stored pointers hold as long as those nodes do.
 */
#include "core/hud/game_screen_view.h"
#include "shop/interiors/interior_benefit_panel.h"
#include "shop/interiors/interior_catalogue.h"
#include "shop/interiors/interior_info_canvas.h"
#include "shop/interiors/interior_info_mgr.h"
#include "shop/interiors/interior_lists.h"
#include "shop/interiors/interior_offer_panel.h"
#include "shop/interiors/interior_view.h"
#include "ui_kit/kit.h"

using namespace kit;

namespace {

constexpr float kPreviewHeight = 330;
constexpr float kChairNoteHeight = 92;
constexpr float kGap = 16;
constexpr Vec2 kOfferCard{288, 400};
// The buy button, the set-up button and the condition badge all take this spot on a card, so they
// overlap unless one is shown at a time.
const Spot kOfferButton = At(Anchor::bottom, {0, 24}, {256, 92});
// Starts 330 + 16 = 346 below the top of the body, clear of the preview. Both lists can use it,
// since an offer is served by just one of them.
const Spot kLists = Fill({0, kPreviewHeight + kGap, 0, 0});

/// Makes a column list an offer's benefits, in rows of this size.
InteriorBenefitPanel& ListBenefitsIn(Node& column, Vec2 rowSize) {
  // The panel receives this function and may call it after ListBenefitsIn has returned, so rowSize
  // is captured by copy. The auto& return type hands back the component on the node itself; plain
  // auto would ask for a copy.
  const auto buildRow = [rowSize](Node & parent) -> auto& {
    const Stat line = StatLine(parent, "Benefit", Size(rowSize.x, rowSize.y));
    auto& row = line.node.Add<InteriorBenefitInfoPanel>();
    row.titleText = &line.title.SetFontSize(32);
    row.contentsText = &line.value;
    return row;
  };
  auto& panel = column.Add<InteriorBenefitPanel>();
  panel.benefitInfoPanels = {column, buildRow};
  return panel;
}

InteriorListPurchaseBtn& BuildBuyButton(Node& card) {
  const Btn look = PriceButton(card, "BuyBtn", kOfferButton, Tone::green);
  auto& button = look.node.Add<InteriorListPurchaseBtn>();
  button.currencyImg = look.icon;
  button.valueText = &look.label;
  // The test reads priceData whenever it runs, so it goes by the price the button has by then, not
  // the one at build time.
  GreyUnless(look, [&button] { return !button.priceData.IsShort(); });
  return button;
}

InteriorListSetUpBtn& BuildSetUpButton(Node& card) {
  const Btn look = PriceButton(card, "SetUpBtn", kOfferButton, Tone::cream, "icons/check");
  auto& button = look.node.Add<InteriorListSetUpBtn>();
  look.Calls(button, &InteriorListSetUpBtn::OnClickedBtn);
  button.bgImg = &look.face;
  button.stateText = &look.label;
  button.checkObj = &look.icon->GetNode();
  button.activeSetUpBgSprite = Face(Tone::cream);
  button.inactiveSetUpBgSprite = Face(Tone::yellow);
  return button;
}

InteriorListUnlockPanel& BuildCondition(Node& card) {
  Node& badge = Inset(card, "Condition", kOfferButton);
  auto& panel = badge.Add<InteriorListUnlockPanel>();
  panel.unlockImg = &Picture(badge, "Icon", At(Anchor::left, {6, 0}, {46, 46}));
  panel.unlockInfoText = &Text(badge, "Text", Fill({52, 4, 4, 4}), Inked(28));
  panel.anim = &Bump(badge);
  return panel;
}

// Panel has to be InteriorBasePanel or derive from it, because InitPanel collects the cards by
// that type.
template <class Panel>
Panel& BuildOffer(Node& grid) {
  Node& card = Card(grid, "Offer", Size(kOfferCard.x, kOfferCard.y));
  auto& panel = card.Add<Panel>();
  card.Add<Button>([&panel] { panel.ClickedPanel(); });
  panel.usingMarkFrameObj = &Picture(card, "Selected", Fill(-4), "ui/card_selected").GetNode();
  panel.thumImg = &Picture(card, "Thum", Dock(Edge::top, 170, {32, 26}));
  panel.lockThumColor = Color::Hex(0xB8A898, 0.55f);
  panel.nameText = &Text(card, "Name", Dock(Edge::bottom, 76, {16, 120}), kSmall);
  panel.purchaseBtn = &BuildBuyButton(card);
  panel.setUpBtn = &BuildSetUpButton(card);
  panel.unlockPanel = &BuildCondition(card);
  return panel;
}

/// A list needs a panel for each offer of the best-stocked slot.
size_t MostOffersAtOneSlot() {
  size_t most = 0;
  for (const InteriorPlaceType slot : EnumValues<InteriorPlaceType>()) {
    // The lists make no cards later, so the largest count over all slots is taken: with 4, 7 and 5
    // offers each list gets 7 cards, and the slot with 4 leaves 3 of them without an offer.
    most = std::max(most, InteriorLoader::Instance().GetInteriorProductDatas(slot).size());
  }
  return most;
}

InteriorUnlockChairPanel& BuildChairNote(Node& list) {
  Node& note = Box(list, "ChairNote", Dock(Edge::top, kChairNoteHeight));
  // Both looks fill the whole note, and the panel shows one of them by turning the other off.
  const auto buildLook = [&note](std::string name, Color color, Sprite icon) -> Label& {
    Node& look = Inset(note, std::move(name), Fill(), color);
    Picture(look, "Icon", At(Anchor::left, {20, 0}, {60, 60}), std::move(icon));
    return Text(look, "Text", Fill({96, 4, 20, 4}), Left(kSmall));
  };
  auto& panel = note.Add<InteriorUnlockChairPanel>();
  panel.lockedText = &buildLook("Locked", kPeach, "icons/lock");
  // buildLook returns only the label, whose parent is the look's node. Another node put between
  // them would be the one switched, leaving the look's background and icon in view.
  panel.lockedPanelObj = panel.lockedText->GetNode().Parent();
  panel.unlockText = &buildLook("Unlocked", kMint.WithAlpha(0.5f), "icons/check");
  panel.unlockedPanelObj = panel.unlockText->GetNode().Parent();
  return panel;
}

InteriorTableListPanel& BuildTableList(Node& body) {
  Node& node = Box(body, "TableList", kLists);
  auto& list = node.Add<InteriorTableListPanel>();
  list.unlockChairPanel = &BuildChairNote(node);
  // The offers start at 92 + 16 / 2 = 100, which leaves a gap of 8 below the chair note.
  const Scroller grid =
      ScrollGrid(node, "Offers", Fill({0, kChairNoteHeight + kGap / 2, 0, 0}), kOfferCard);
  list.scrollRect = &grid.view;
  // The count is taken once, as the loop starts, and the test ends it before the unsigned value
  // could wrap.
  for (size_t left = MostOffersAtOneSlot(); left > 0; --left) {
    auto& panel = BuildOffer<InteriorTablePanel>(grid.content);
    Node& badge = Inset(panel.GetNode(), "Seats", At(Anchor::topLeft, {14, -14}, {92, 52}));
    panel.takePlaceCountPanelText =
        &IconAmount(badge, "Count", Size(84, 44), "icons/customer", kSmall).text;
  }
  return list;
}

InteriorOtherListPanel& BuildOtherList(Node& body) {
  Node& node = Box(body, "OtherList", kLists);
  auto& list = node.Add<InteriorOtherListPanel>();
  const Scroller grid = ScrollGrid(node, "Offers", Fill(), kOfferCard);
  list.scrollRect = &grid.view;
  for (size_t left = MostOffersAtOneSlot(); left > 0; --left) {
    BuildOffer<InteriorBasePanel>(grid.content);
  }
  return list;
}

/// The window's ribbon names the slot, with an arrow on each end.
InteriorPlaceSelectPanel& BuildSelector(const Frame& frame) {
  Node& ribbon = *frame.title.GetNode().Parent();
  auto& selector = ribbon.Add<InteriorPlaceSelectPanel>();
  selector.placeNameText = &frame.title;
  const Vec2 arrow{96, 96};
  Button& previous = ArrowButton(ribbon, "PreBtn", On(Anchor::left, {-36, 2}, arrow), Edge::left);
  previous.OnTap([&selector] { selector.OnClickedPrePanel(); });
  Button& next = ArrowButton(ribbon, "NextBtn", On(Anchor::right, {36, 2}, arrow), Edge::right);
  next.OnTap([&selector] { selector.OnClickedNextPanel(); });
  selector.preBtn = &previous.GetNode();
  selector.nextBtn = &next.GetNode();
  return selector;
}

InteriorInfoCanvas& BuildDetailScreen(Node& scene) {
  auto& canvas = BuildGameScreen<InteriorInfoCanvas>(scene, "InteriorInfoCanvas", Layer::detail);
  Node& screen = canvas.GetNode();
  const Frame frame = Sheet(screen);
  frame.ClosedBy(canvas, &InteriorInfoCanvas::OnClickedClose);
  canvas.placeSelectPanel = &BuildSelector(frame);

  Node& preview = Box(frame.body, "Preview", Dock(Edge::top, kPreviewHeight));
  canvas.interiorImg = &Medallion(preview, "Piece", At(Anchor::left, {0, 0}, {320, 320}));
  canvas.nameText = &Text(preview, "Name", Dock(Edge::top, 76, {344, 0, 0, 0}), kHeading);
  Node& facts = Inset(preview, "Facts", Fill({340, 82, 0, 4}));
  canvas.benefitPanel =
      &ListBenefitsIn(Column(facts, "Benefits", Fill(), 0, Anchor::center), {524, 72});
  // The canvas reaches its lists only through this vector, so a list missing from it would get no
  // offers.
  canvas.interiorBaseListPanels = {&BuildTableList(frame.body), &BuildOtherList(frame.body)};
  return canvas;
}

InteriorSimpleInfoCanavs& BuildSimpleScreen(Node& scene) {
  auto& canvas =
      BuildGameScreen<InteriorSimpleInfoCanavs>(scene, "InteriorSimpleInfoCanvas", Layer::info);
  Node& screen = canvas.GetNode();
  const Frame frame = Dialog(screen);
  frame.ClosedBy(canvas, &InteriorSimpleInfoCanavs::OnClickedClose);
  canvas.interiorTypeText = &frame.title;
  canvas.thumImg = &Medallion(frame.body, "Piece", Square(400));
  canvas.nameText = &Text(frame.body, "Name", Size(kDialogWidth, 64), kHeading);
  canvas.benefitPanel = &ListBenefitsIn(Stack(frame.body, "Benefits", kDialogWidth), {700, 60});
  return canvas;
}

}  // namespace

void BuildInteriorInfo(Node& scene) {
  auto& mgr = scene.AddChild("InteriorInfoMgr").Add<InteriorInfoMgr>();
  // Awake uses both canvases, so both pointers have to be set before it runs. The cards must exist
  // by then too, as InitPanel gathers them there.
  mgr.interiorInfoCanvas = &BuildDetailScreen(scene);
  mgr.interiorSimpleInfoCanavs = &BuildSimpleScreen(scene);
}
