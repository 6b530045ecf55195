/*
 * Builds the nodes of the seasonal events and wires them to their components: the window with its
 * prize rows, the announcement popup and a HUD button for each event. The window is built without
 * an event; ThemaEventCanvas::SetEventData later puts in the title, the pictures and the colours.
 * Prize rows and stock counters are not built directly but handed to pools as a parent node and a
 * builder function. The HUD and PopupMgr must exist beforehand, since both are reached through
 * their singletons.
 */
#include "kitchen/events/thema_event_view.h"

#include "core/hud/hud_layout.h"
#include "core/hud/main_ui.h"
#include "kitchen/events/thema_event_announcement.h"
#include "kitchen/events/thema_event_catalogue.h"
#include "kitchen/events/thema_event_mgr.h"
#include "kitchen/events/thema_event_slot.h"
#include "kitchen/events/thema_event_window.h"
#include "kitchen/ingredients/ingredient_view.h"
#include "ui_kit/kit.h"

using namespace kit;

namespace {

constexpr float kBannerHeight = 240;
/// Under the banner, as on the poster: over the scenery the words ran into what stands there.
constexpr float kHintHeight = 96;
constexpr float kStocksHeight = 100;
// The stocks start at 240 + 96 = 336 and end at 436, where the prize list takes over.
constexpr float kAboveStocks = kBannerHeight + kHintHeight;
// Room for the puzzle button, which is 128 high, with 20 to spare above it.
constexpr float kFooterHeight = 148;

// Builds what both faces share and fills the pointers that ThemaEventPrizePanel::UpdatePanel
// follows. The picture, thumImg, is left to the caller, as the two faces place it differently.
template <class Panel>
Panel& BuildFace(Node& row, std::string name) {
  Node& plate = Plate(row, std::move(name), Fill());
  auto& face = plate.Add<Panel>();
  face.bgImg = plate.Get<Image>();

  // Shared by the button and the check mark: UpdatePanel shows exactly one of them, depending on
  // whether the prize is claimed.
  const Spot claimSpot = At(Anchor::right, {-16, 0}, {180, 98});
  const Btn claim = TextButton(plate, "ClaimBtn", claimSpot, Tone::green, "word_receive");
  claim.Calls(face, &ThemaEventPrizePanel::OnclickedGetReward);
  face.rewardBtn = &claim.face;
  face.rewardStateText = &claim.label;
  face.activeBtnSprite = Face(Tone::green);
  face.inactiveBtnSprite = Face(Tone::grey);
  face.activeBtnTextColor = Color::White();
  face.inactiveBtnTextColor = kSand;
  face.completeObj = &Picture(plate, "Claimed", claimSpot, "icons/check").GetNode();
  return face;
}

ThemaEventSlotPanel& BuildSlot(Node& list) {
  Node& row = Box(list, "Slot", Size(0, 216));
  auto& slot = row.Add<ThemaEventSlotPanel>();

  // The row gets both faces, because it may hold a paid slot now and a free one when the window is
  // next filled.
  auto& product = BuildFace<ThemaEventProductPanel>(row, "Product");
  product.thumImg = &Picture(product.GetNode(), "Thum", At(Anchor::left, {22, 0}, {160, 160}));
  product.ingMainPanel = &BuildIngredientCost(
      product.GetNode(), "Cost", At(Anchor::left, {200, 0}, {474, 148}), 150, Anchor::left);
  slot.productPanel = &product;

  auto& reward = BuildFace<ThemaEventRewardPanel>(row, "Reward");
  // The offsets -24 and 24 cancel out, so the rays stay level with the middle of the plate.
  // SetThumImgSize moves and scales the picture alone, so a customer's offset of 42 and scale of
  // 1.4 leave the rays as they are.
  Node& stand = Box(reward.GetNode(), "Stand", At(Anchor::left, {37, -24}, {130, 130}));
  Rays(stand, "Rays", On(Anchor::center, {0, 24}, {200, 200}));
  reward.thumImg = &Picture(stand, "Thum", Square(130));
  reward.customerOffset = {0, 42};
  reward.customerScale = 1.4f;
  Translate(IconAmount(reward.GetNode(), "Gift", At(Anchor::left, {200, 0}, {474, 148}),
                       "icons/gift", kHeading)
                .text,
            "word_event_gift");
  slot.rewardPanel = &reward;
  return slot;
}

ThemaEventCanvas& BuildWindow(Node& scene) {
  // In front of the furniture screens, which send the player here.
  Node& screen = Overlay(scene, "ThemaEventCanvas", Layer::setDetail);
  screen.Add<GamePopUp>();
  auto& canvas = screen.Add<ThemaEventCanvas>();
  const Frame frame = Sheet(screen);
  frame.ClosedBy(canvas, &InfoWindow::OnClickedClose);
  canvas.eventText = &frame.title;

  const auto [banner, scenery] = GroundScenery(frame.body, Dock(Edge::top, kBannerHeight));
  canvas.bgImg = &scenery;
  // The capture refers to the component, not to the local name, so it holds after this function
  // returns for as long as the canvas lives.
  PictureButton(banner, "InfoBtn", At(Anchor::topLeft, {-14, 14}, {76, 76}), "icons/info")
      .OnTap([&canvas] { canvas.OnClickedInfo(); });
  Caption(frame.body, "Hint", Dock(Edge::top, kHintHeight, {16, kBannerHeight, 16, 0}),
          "message_event_hint", Inked(34));
  Node& stocks = Row(frame.body, "Stocks", Dock(Edge::top, kStocksHeight, {0, kAboveStocks}), 18);
  canvas.mainPanel = &stocks.Add<ThemaEventIngredientMainPanel>();
  // SetThemaEvent asks this pool for as many counters as the event's puzzle has ingredients.
  canvas.mainPanel->ingredientInventoryPanels = {stocks, BuildStockCounter};

  Node& contents =
      Inset(frame.body, "Contents", Fill({0, kAboveStocks + kStocksHeight, 0, kFooterHeight}));
  // The inset's own image, which SetEventData tints with the event's colour.
  canvas.contentsBgImg = contents.Get<Image>();
  const Scroller list = ScrollList(contents, "Slots", Fill(8), 12);
  canvas.scrollView = &list.view;
  canvas.themaEventSlotPanels = {list.content, BuildSlot};

  // The icon is left empty here; SetThemaEventData puts in the one of the event.
  const Btn play = PriceButton(frame.body, "EventPuzzleBtn", At(Anchor::bottom, {0, 0}, {680, 128}),
                               Tone::yellow, {}, "word_gather_ingredients");
  canvas.puzzleBtn = &play.node.Add<ThemaEventPuzzleBtn>();
  canvas.puzzleBtn->iconImg = play.icon;
  return canvas;
}

ThemaEventPBCanvas& BuildAnnouncement(Node& scene) {
  auto& popup = Overlay(scene, "ThemaEventPopup", Layer::popup).Add<ThemaEventPBCanvas>();
  const Frame frame = Dialog(popup.GetNode(), "word_seasonal_event");
  frame.ClosedBy(popup, &ThemaEventPBCanvas::OnClickedClose);
  popup.mainPanelRectTr = &RectTransform::Of(frame.panel);

  const auto [poster, scenery] = Scenery(frame.body, Size(kDialogWidth, 520));
  popup.bgImg = &scenery;
  // The name reaches 100 either way from 70, down to -30, and the period 35 either way from -70,
  // up to -35, so the two stay 5 apart.
  popup.eventNameText =
      &Text(poster, "Name", On(Anchor::center, {0, 70}, {500, 200}), Outlined(76));
  popup.periodText = &Text(poster, "Period", On(Anchor::center, {0, -70}, {500, 70}), Outlined(46));
  popup.needOutlineText = {popup.eventNameText, popup.periodText};
  Translate(Paragraph(frame.body, "Hint", kDialogWidth), "message_event_hint");
  popup.goToBtnObj = &TextButton(frame.body, "GoBtn", kButtonSize, Tone::green, "word_go_to")
                          .Calls(popup, &ThemaEventPBCanvas::OnClickedGoToSee)
                          .node;
  return popup;
}

// The event's type goes in through the constructor because the button holds it as a constant. The
// node is named after the event, as in e_halloween_btn.
ThemaEventOpenBtn& BuildOpenBtn(const ThemaEventData& event) {
  Node& column = *MainUIMgr::Instance()->mainUICanvas->offerColumn;
  const Btn tile = TileButton(column, NameOf(event.type) + "_btn",
                              Size(hud::kStatusTile.x, hud::kStatusTile.y), event.icon);
  auto& button = tile.node.Add<ThemaEventOpenBtn>(event.type);
  button.timeText = &tile.label;
  button.redDotObj = &Dot(tile.node);
  return button;
}

}  // namespace

void BuildThemaEvents(Node& scene) {
  auto& mgr = scene.AddChild("ThemaEventMgr").Add<ThemaEventMgr>();
  mgr.themaEventCanvas = &BuildWindow(scene);
  PopupMgr::Instance()->Register(BuildAnnouncement(scene));
  // The season is not checked here: a button is built for every event in the catalogue, and it
  // runs CheckEventBtn whenever it is enabled.
  for (const ThemaEventData& event : ThemaEventLoader::Instance().GetThemaEventDatas()) {
    mgr.openBtns.push_back(&BuildOpenBtn(event));
  }
}
