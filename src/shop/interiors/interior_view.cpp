/*
 * Builds the management screen as a sheet with a row of tabs and one page for each of two
 * facilities, plus the buttons that open it. BuildPage makes a page, a card for each of the
 * facility's slots and the matching tab, and registers page and tab with the canvas. The garden
 * page also gets a sale view over the same area as its grid. The code here creates nodes and wires
 * pointers; it does not choose which of the overlapping parts shows.
 */
#include "shop/interiors/interior_view.h"

#include "core/hud/game_screen_view.h"
#include "core/hud/hud_layout.h"
#include "progression/unlocks/unlock_panels_view.h"
#include "shop/interiors/interior_canvas.h"
#include "shop/interiors/interior_mgr.h"
#include "shop/prices/price_btn.h"
#include "ui_kit/kit.h"
#include "world/areas/area_scene.h"
#include "world/facilities/facility_catalogue.h"

using namespace kit;

namespace {

constexpr float kTabsHeight = 104;
constexpr Vec2 kSlotCard{288, 290};
// The top inset keeps pages clear of the tabs: 104 for the row and 20 of gap make 124.
const Spot kPage = Fill({0, kTabsHeight + 20, 0, 0});

InteriorPlacePanel& BuildSlotButton(Node& grid, const InteriorPlaceData& place) {
  Node& card = Card(grid, "Slot_" + NameOf(place.placeType), Size(kSlotCard.x, kSlotCard.y));
  auto& panel = card.Add<InteriorPlacePanel>(place);
  card.Add<Button>([&panel] { panel.OnClickedPanel(); });
  Caption(card, "Title", Dock(Edge::bottom, 70, {14, 16}), NameOf(place.placeType), Inked(32));

  // The bottom inset of 88 leaves room for the caption docked there. On a card of 288 by 290 this
  // gives a picture of 228 by 176.
  const Spot picture = Fill({30, 26, 30, 88});
  panel.thumImg = &Picture(card, "Thum", picture);
  // The empty look shares the picture's spot and groups the ghost and the plus under one node, so
  // a single switch covers both.
  panel.emptyObj = &Box(card, "Empty", picture);
  Picture(*panel.emptyObj, "Ghost", Fill(), place.thum).SetAlpha(0.25f);
  Picture(*panel.emptyObj, "Plus", Square(76), "ui/plus");
  return panel;
}

// The page type brings its own facilityType, from which the slots, the node name and the tab are
// all derived, so a tab cannot be paired with another facility's page.
template <class Page>
Page& BuildPage(InteriorCanvas& canvas, Node& body, Node& tabs) {
  auto& page = Box(body, "Page", kPage).Add<Page>();
  const std::string facility = NameOf(page.facilityType);
  page.GetNode().SetName("Page_" + facility);
  canvas.categoryMainPanels.push_back(&page);

  const Scroller grid = ScrollGrid(page.GetNode(), "Slots", Fill(), kSlotCard);
  page.scrollRect = &grid.view;
  // A facility without a slot group still gets its page and tab, with an empty grid.
  if (const auto* slots =
          FacilityLoader::Instance().GetInteriorPlaceGroupDatas(page.facilityType)) {
    for (const InteriorPlaceData& place : slots->interiorPlaceDatas) {
      page.interiorPlacePanels.push_back(&BuildSlotButton(grid.content, place));
    }
  }

  const Tab look = TabButton(tabs, "Tab_" + facility, facility);
  auto& tab = look.node.Add<InteriorCategoryBtn>(page.facilityType);
  tab.selectedObj = &look.selected;
  look.button.OnTap([&tab] { tab.OnClickedBtn(); });
  canvas.categoryBtns.push_back(&tab);
  return page;
}

// Needs a page that BuildPage has finished, because the grid's node, taken from scrollRect,
// becomes the contents that stand opposite the sale view.
void BuildGardenSale(GardenCategoryMainPanel& page) {
  page.contentsParentObj = &page.scrollRect->GetNode();
  Node& sale = Column(page.GetNode(), "ForSale", Fill(), 36, Anchor::center);
  page.forSaleObj = &sale;
  Medallion(sale, "Garden", Square(440), "icons/garden");
  Caption(sale, "Pitch", Size(760, 150), "message_garden_for_sale");
  page.priceBtn = &BuildPriceBtn(sale, "BuyGardenBtn", Size(440, 130));
  page.unlockDisplayPanel =
      &BuildUnlockDisplay<UnlockDisplayGardenOpenPanel>(sale, "GardenCondition", Size(760, 90));
}

void BuildOpenButton(AreaType area) {
  const Btn look = TileButton(AreaCanvasNode(area), "InteriorBtn", hud::kManagement, "icons/decor",
                              "word_decor");
  look.Calls(look.node.Add<InteriorOpenBtn>(), &InteriorOpenBtn::OnClickedBtn);
}

}  // namespace

void BuildInteriorManagement(Node& scene) {
  auto& mgr = scene.AddChild("InteriorMgr").Add<InteriorMgr>();
  auto& canvas = BuildGameScreen<InteriorCanvas>(scene, "InteriorCanvas", Layer::screen);
  Node& screen = canvas.GetNode();
  // InteriorMgr::Awake dereferences this pointer, so it must be set before Awake runs.
  mgr.interiorCanvas = &canvas;

  const Frame frame = Sheet(screen, "word_furniture");
  frame.ClosedBy(canvas, &InteriorCanvas::OnClickedClose);
  Node& tabs = Row(frame.body, "Tabs", Dock(Edge::top, kTabsHeight), 16);
  // The order of these calls is the order of the tabs and of the canvas's two lists: bakery first,
  // then garden.
  BuildPage<BakeryCategoryMainPanel>(canvas, frame.body, tabs);
  BuildGardenSale(BuildPage<GardenCategoryMainPanel>(canvas, frame.body, tabs));

  BuildOpenButton(AreaType::bakery);
  BuildOpenButton(AreaType::garden);
}
