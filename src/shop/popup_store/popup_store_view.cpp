/*
 * Builds one window shared by the popup stores, and a HUD button for each store in the catalogue.
 * The builders create nodes and store pointers to them in the components, which fill and switch
 * them later. Since the window is shared, it gets as many tiles as the store with the most
 * products needs.
 */
#include "shop/popup_store/popup_store_view.h"

#include "core/hud/game_screen_view.h"
#include "core/hud/hud_layout.h"
#include "core/hud/main_ui.h"
#include "core/popups/common_popups.h"
#include "kitchen/events/season_scenery.h"
#include "shop/popup_store/popup_store.h"
#include "shop/popup_store/popup_store_catalogue.h"
#include "shop/popup_store/popup_store_product_panel.h"
#include "shop/products/offer_card_view.h"

using namespace kit;

namespace {

constexpr float kWidth = 880;
constexpr Vec2 kTile{278, 330};
// Three tiles and two gaps take 3 * 278 + 2 * 14 = 862 of the window's 880 units, so a row holds
// three.
constexpr float kTileSpacing = 14;

PopupStoreProductPanel& BuildTile(Node& grid) {
  Node& card = Card(grid, "Product", Size(kTile.x, kTile.y));
  // A scale of 1 keeps the card at its full size while it is pressed.
  card.Add<Button>().pressedScale = 1;
  auto& panel = card.Add<PopupStoreProductPanel>();
  panel.thumImg = &Picture(card, "Thum", Fill({30, 22, 30, 134}));
  BuildInfoMark(card);

  // One spot, 278 - 24 = 254 wide and 98 high, serves both the owned mark and the buy button.
  const Spot foot = At(Anchor::bottom, {0, 22}, {kTile.x - 24, 98});
  panel.ownPanel = &BuildOwnedMark(card, foot);
  const Btn look = PriceButton(card, "BuyBtn", foot, Tone::green);
  auto& buy = look.node.Add<PopupStorePurchaseBtn>();
  buy.currencyImg = look.icon;
  buy.valueText = &look.label;
  buy.adTicketBtn = &BuildTicketCount(look.node);
  // The colour follows the ticket badge, which `SetData` switches on for ad prices only. A tile
  // can thus be given another product and still take the right colour.
  ToneWhile(look, Tone::blue, [&buy] { return buy.adTicketBtn->IsActive(); });
  // The test reads the component's current price and not a copy, for the same reason.
  GreyUnless(look, [&buy] { return !buy.priceData.IsShort(); });
  panel.purchaseBtn = &buy;
  return panel;
}

PopupStoreCanvas& BuildWindow(Node& scene, size_t productCount) {
  auto& canvas = BuildGameScreen<PopupStoreCanvas>(scene, "PopupStoreCanvas", Layer::shop);
  Node& screen = canvas.GetNode();
  const Frame frame = Dialog(screen, {}, kWidth);
  // The close button and the backdrop both close the window.
  frame.close.GetNode().Add<CanvasCloseBtn>();
  frame.backdrop.GetNode().Add<CanvasCloseBtn>();
  canvas.titleText = &frame.title;

  Node& banner = GroundScenery(frame.body, Size(kWidth, 280), "ui/event_christmas_bg").frame;

  canvas.subText = &Text(banner, "Text", Fill({190, 14, 200, 130}), Outlined(42));
  Node& period = Pill(banner, "Period", At(Anchor::bottom, {10, 30}, {360, 72}));
  canvas.periodDisplayPanel = &period.Add<PeriodDisplayPanel>();
  canvas.periodDisplayPanel->displayText = &Text(period, "Text", Fill({20, 4}), Inked(34));

  // Two rows come to 2 * (330 + 14) + 4 = 692 units; further rows are reached by scrolling.
  const float twoRows = 2 * (kTile.y + kTileSpacing) + 4;
  Node& grid =
      ScrollGrid(frame.body, "Products", Size(kWidth, twoRows), kTile, kTileSpacing).content;
  for (size_t i = 0; i < productCount; ++i) canvas.productPanels.push_back(&BuildTile(grid));
  return canvas;
}

PopupStoreRedDot& BuildHudButton(const PopupStoreData& store) {
  Node& tile = IconTile(*MainUIMgr::Instance()->mainUICanvas->offerColumn, "PopupStoreBtn",
                        Square(hud::kStatusTile.x), store.icon)
                   .node;
  tile.Add<PopupStoreOpenBtn>(store.type);
  auto& badge = tile.Add<PopupStoreRedDot>(store.type);
  badge.dotObj = &Dot(tile);
  // The period goes to a component on the tile, because the catalogue itself tests no dates.
  tile.Add<SeasonObject>().seasonInfos = {{store.startDate, store.endDate, store.annually}};
  return badge;
}

}  // namespace

void BuildPopupStore(Node& scene) {
  auto& mgr = scene.AddChild("PopupStoreMgr").Add<PopupStoreMgr>();
  const PopupStoreLoader& stores = PopupStoreLoader::Instance();
  size_t mostProducts = 0;
  for (const PopupStoreData& store : stores.GetPopupStoreDatas()) {
    // Stores with 5 and 8 products give 8 tiles; a tile that is handed null stays hidden.
    mostProducts = std::max(mostProducts, stores.GetPopupStoreProductDatas(store.type).size());
    mgr.popupStoreRedDots.push_back(&BuildHudButton(store));
  }
  // The window comes last, since the tile count is known only after the loop over the stores.
  mgr.popupStoreCanvas = &BuildWindow(scene, mostProducts);
}
