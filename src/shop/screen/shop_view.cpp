/*
 * Builds the shop's nodes in code and wires them to the components that run them. `BuildShop`
 * creates the manager, then fills its pointers with the screen, the popups and the HUD button. The
 * screen gets a tab and a page for each category, and the pages take their offers from the
 * sections that `LoadShopSections` reads. Each popup shares the body made by `BuildQuestion` and
 * adds its own part to the box that it returns.
 */
#include "shop/screen/shop_view.h"

#include "core/hud/game_screen_view.h"
#include "core/hud/hud_layout.h"
#include "core/hud/main_ui.h"
#include "core/popups/common_popups.h"
#include "engine/ui/layout.h"
#include "progression/rewards/reward_data.h"
#include "progression/unlocks/unlock_panels_view.h"
#include "shop/limited_sales/limited_sale_panels.h"
#include "shop/products/offer_card_view.h"
#include "shop/screen/shop_canvas.h"
#include "shop/screen/shop_layout.h"
#include "shop/screen/shop_mgr.h"
#include "shop/screen/shop_popups.h"
#include "shop/set_packages/set_package_view.h"

using namespace kit;

namespace {

constexpr float kTabHeight = 104;
constexpr float kCardSpacing = 16;

ShopCategoryBtn& BuildTab(Node& tabs, ShopCategory category) {
  const Btn look = TextButton(tabs, NameOf(category), Size(0, kTabHeight), Tone::cream,
                              "shop_tab_" + NameOf(category));
  // The button is made with a width of 0, so the row's layout has to stretch it.
  look.node.Add<LayoutElement>().Flexible();
  look.label.SetFontSize(36);
  auto& tab = look.node.Add<ShopCategoryBtn>(category);
  look.Calls(tab, &ShopCategoryBtn::OnClickedBtn);
  tab.image = &look.face;
  tab.label = &look.label;
  tab.activeCtgSprite = Face(Tone::yellow);
  tab.inactiveCtgSprite = Face(Tone::cream);
  // Both text colours are the same, so a chosen tab differs by its face alone.
  tab.activeTextColor = kInk;
  tab.inactiveTextColor = kInk;
  BuildRedDot(look.node, BadgeOf(category));
  return tab;
}

void BuildSection(Node& list, const ShopSection& section) {
  Caption(Inset(list, "Heading", Size(0, 64)), "Text", Fill({28, 0}), section.title, Inked(34));
  // Wide cards go straight into the page's list; tiles get a grid of their own below.
  Node* holder = &list;
  if (section.tiles) {
    holder = &Box(list, "Tiles", Size(0, 0));
    holder->Add<GridLayout>(kOfferTile, Vec2(kCardSpacing));
    // The box starts with no height, so it must grow with its rows of tiles or the next section
    // would lie over them.
    holder->Add<SizeFitter>(Fit::height);
  }
  for (const ShopOffer& offer : section.offers) {
    BuildOffer(*holder, offer, section.tiles ? CardShape::tile : CardShape::wide);
  }
}

ShopBaseCategoryPanel& BuildPage(Node& body, ShopCategory category,
                                 const std::vector<ShopSection>& sections) {
  // The top inset is 104 + 16 = 120, which keeps the list clear of the tabs docked above it.
  const Scroller list = ScrollList(body, NameOf(category) + "_page",
                                   Fill({0, kTabHeight + kCardSpacing, 0, 0}), kCardSpacing);
  auto& page = list.view.GetNode().Add<ShopBaseCategoryPanel>(category);
  page.scrollView = &list.view;
  for (const ShopSection& section : sections) {
    // Sections of other pages are skipped, and the rest keep the order of the table.
    if (section.category == category) BuildSection(list.content, section);
  }
  return page;
}

ShopCanavs& BuildScreen(Node& scene) {
  auto& canvas = BuildGameScreen<ShopCanavs>(scene, "ShopCanvas", Layer::shop);
  Node& screen = canvas.GetNode();
  const Frame frame = Sheet(screen, "word_shop").ClosedBy(canvas, &ShopCanavs::ClickClose);
  Node& tabs = Row(frame.body, "Tabs", Dock(Edge::top, kTabHeight), 12);
  // Loaded once and shared by the three pages, each of which picks out its own sections.
  const std::vector<ShopSection> sections = LoadShopSections();
  // A category left out of this list would have neither tab nor page, and its sections would not
  // be built. The order here is the order of the tabs.
  for (const ShopCategory category :
       {ShopCategory::package, ShopCategory::operation, ShopCategory::currency}) {
    canvas.shopCategoryBtns.push_back(&BuildTab(tabs, category));
    canvas.shopBaseCategoryPanels.push_back(&BuildPage(frame.body, category, sections));
  }
  // Built under the scene rather than this screen, so hiding the shop's canvas doesn't hide it.
  canvas.setPackagePanel = &BuildSetPackagePanel(scene);
  return canvas;
}

/// A question about a product. What is added to the returned box goes between name and buttons.
Node& BuildQuestion(ShopPopupCanvas& canvas, ShopBasePopupPanel& panel, std::string titleKey,
                    std::string yesKey) {
  const Frame frame = Dialog(panel.GetNode(), std::move(titleKey));
  // Closing the dialog counts as a no, so the caller still gets an answer.
  frame.ClosedBy(panel, &ShopBasePopupPanel::OnClickedNo);
  panel.thumImg = &Medallion(frame.body, "Picture", Square(360));
  panel.titleText = &Paragraph(frame.body, "Name", kDialogWidth, kHeading);
  Node& details = Stack(frame.body, "Details", kDialogWidth, 12, Color::Clear());
  Node& buttons = ButtonRow(frame.body);
  TextButton(buttons, "NoBtn", kButtonSize, Tone::grey, "word_later")
      .Calls(panel, &ShopBasePopupPanel::OnClickedNo);
  TextButton(buttons, "YesBtn", kButtonSize, Tone::green, std::move(yesKey))
      .Calls(panel, &ShopBasePopupPanel::OnClickedYes);
  // `OpenShopPopup` searches this list by type and `InitCanvas` hides what is in it, so a panel
  // that isn't added could never be opened.
  canvas.shopBasePopupPanels.push_back(&panel);
  return details;
}

ShopPopupCanvas& BuildPopups(Node& scene) {
  Node& screen = Overlay(scene, "ShopPopupCanvas", Layer::info);
  auto& canvas = screen.Add<ShopPopupCanvas>();

  auto& plain = Box(screen, "Purchase").Add<ShopBasePopupPanel>(ShopPopupType::base_popup);
  Node& patch = Inset(BuildQuestion(canvas, plain, "message_ask_purchase", "word_purchase"),
                      "Price", Size(460, 104));
  const Amount price = IconAmount(patch, "Amount", Fill(), {}, kHeading);
  // Only this popup is given a price panel here. The other two leave `pricePanel` as it is, and
  // `SetProductData` tests it for null.
  plain.pricePanel = &price.node.Add<PurchasePopupPricePanel>();
  plain.pricePanel->currenyImg = &price.icon;
  plain.pricePanel->valueText = &price.text;

  auto& sale = Box(screen, "LimitedSale").Add<ShopLimitedSalePopupPanel>();
  Node& notice = Inset(BuildQuestion(canvas, sale, "word_limited_sale", "word_receive"), "Event",
                       Size(kDialogWidth, 110), kButter);
  sale.shopLimitedSaleEventPanel = &notice.Add<ShopLimitedSaleEventPanel>();
  sale.shopLimitedSaleEventPanel->dontMissText =
      &Caption(notice, "Text", Fill({24, 8}), "message_dont_miss");

  auto& ad = Box(screen, "Ad").Add<ShopAdPopupPanel>();
  // The message goes into the details box, between the product's name and the buttons; its text
  // comes with each question.
  ad.messageText = &Paragraph(BuildQuestion(canvas, ad, "word_watch_reward", "word_watch_ad"),
                              "Text", kDialogWidth);
  return canvas;
}

ShopOpenBtn& BuildHudButton() {
  // The button hangs on the main HUD, so the main UI must exist before the shop is built.
  Node& mainHud = MainUIMgr::Instance()->mainUICanvas->GetNode();
  Node& tile = TileButton(mainHud, "ShopBtn", hud::kShop, "icons/shop", "word_shop").node;
  BuildRedDot(tile, RedDotCategory::shop);
  GateButton(tile, FunctionType::shop);
  return tile.Add<ShopOpenBtn>();
}

}  // namespace

void BuildShop(Node& scene) {
  auto& mgr = scene.AddChild("ShopMgr").Add<ShopMgr>();
  // `ShopMgr::Awake` dereferences both canvases, so these pointers must be set before it runs.
  mgr.shopCanavs = &BuildScreen(scene);
  mgr.shopPopupCanvas = &BuildPopups(scene);
  mgr.openBtn = &BuildHudButton();
  BuildSetPromotion(scene);
}
