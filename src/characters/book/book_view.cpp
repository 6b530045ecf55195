/*
 * Builds the nodes of the book, its info windows and its HUD button, and puts pointers to them
 * into the components that drive them. BuildBook makes the manager first and then fills its fields
 * from one builder for each part. The three pages share BuildPage, and the windows on characters
 * share BuildCharWindow, with the parts for ordinary customers added afterwards. MainUIMgr and
 * CustomerMgr must exist beforehand, since the button hangs on the main HUD and the small window
 * is given to CustomerMgr.
 */
#include "characters/book/book_view.h"

#include "characters/book/book_canvas.h"
#include "characters/book/book_mgr.h"
#include "characters/book/book_pages.h"
#include "characters/book/customer_info.h"
#include "characters/customers/customer_mgr.h"
#include "core/events/red_dot_mgr.h"
#include "core/hud/game_screen_view.h"
#include "core/hud/hud_layout.h"
#include "core/hud/main_ui.h"
#include "ui_kit/kit.h"

using namespace kit;

namespace {

constexpr Vec2 kEntrySize{284, 330};
// Black at 0.7, so that the shape of the portrait shows but hardly any of its detail.
constexpr Color kSilhouette{0, 0, 0, 0.7f};
constexpr float kTabHeight = 104;
constexpr const char* kRegularIcon = "icons/regular";

Node& BuildMark(Node& card, std::string name, Vec2 corner, Vec2 offset, Sprite icon) {
  return Picture(card, std::move(name), On(corner, offset, {76, 76}), std::move(icon)).GetNode();
}

// The parts that all three kinds of entry have. It is a template so that the node gets the right
// component, while the fields set here come from BookPanel. An entry has no character yet; that
// comes when its page fills it.
template <class Entry>
Entry& BuildEntry(Node& grid) {
  Node& card = Card(grid, "Entry", Size(kEntrySize.x, kEntrySize.y));
  auto& entry = card.Add<Entry>();
  card.Add<Button>([&entry] { entry.OnClickedBtn(); });
  // The margin of 104 at the foot leaves a strip below the stage for the name. With 18 on each
  // side, the stage is 284 - 36 = 248 wide.
  Node& stage = Inset(card, "Stage", Fill({18, 18, 18, 104}), kPeach);
  entry.thumImg = &Picture(stage, "Thum", On(Anchor::center, {0, 2}, {216, 216}));
  entry.silhouetteTint = kSilhouette;
  entry.nameText = &Text(card, "Name", Dock(Edge::bottom, 80, {14, 0, 14, 22}), kSmall);
  entry.newMarkObj = &BuildMark(card, "NewMark", Anchor::topLeft, {40, -40}, "icons/new");
  Pulse(*entry.newMarkObj);
  return entry;
}

// Adds the marks that only ordinary customers have to the common entry. CustomerBookPanel switches
// them on and off, so all three must be set before the entry is given its data.
CustomerBookPanel& BuildCustomerEntry(Node& grid) {
  auto& entry = BuildEntry<CustomerBookPanel>(grid);
  Node& card = entry.GetNode();
  // The regular mark and the ready mark share this corner, so they would cover each other if both
  // were shown.
  const Vec2 badge{-44, -44};
  entry.regularObj = &BuildMark(card, "RegularMark", Anchor::topRight, badge, kRegularIcon);
  entry.ableToLvUpMarkObj =
      &BuildMark(card, "ReadyMark", Anchor::topRight, badge, "icons/level_up");
  Pulse(*entry.ableToLvUpMarkObj, 0.1f);
  entry.eventObj = &BuildMark(card, "EventMark", Anchor::left, {50, -24}, "icons/gift");
  return entry;
}

/// Adds a tab and its page, whose `entries` are made by `buildEntry`.
template <class Page, class Entry>
void BuildPage(BookCanvas& book, Node& tabs, Node& pages, std::string titleKey,
               Pool<Entry> Page::*entries, Entry& (*buildEntry)(Node&)) {
  // Page and Entry are deduced from the pointer to member, so each page class must declare its
  // pool itself and not inherit it. Tying the two together also makes it impossible to pass a
  // builder for another kind of entry.
  Node& node = Box(pages, "Page");
  auto& page = node.Add<Page>();
  // The pool gets the scrolling content as the parent of its entries and the function that makes
  // one. No entry is asked for here; that waits for the page's StartGame.
  page.*entries = {ScrollGrid(node, "Entries", Fill(), kEntrySize).content, buildEntry};
  book.mainPanel->bookCategoryPanels.push_back(&page);

  // The page's own category names the tab and drives it, so a tab cannot end up pointing at
  // another page. The special page gives "Tab_special".
  const Tab look = TabButton(tabs, "Tab_" + NameOf(page.bookCategory), std::move(titleKey));
  auto& tab = look.node.Add<BookCategoryBtn>(book, page.bookCategory);
  tab.selectedObj = &look.selected;
  look.button.OnTap([&tab] { tab.OnClickedBtn(); });
  // The same Badge that the tab clears on a tap, so the dot shown and the dot cleared cannot
  // differ.
  BuildRedDot(look.node, tab.Badge());
  book.bookCategoryBtns.push_back(&tab);
}

BookCanvas& BuildBookCanvas(Node& scene) {
  auto& book = BuildGameScreen<BookCanvas>(scene, "BookCanvas", Layer::screen);
  Node& screen = book.GetNode();
  // Closing goes through CloseBtn and not a plain hide, because that is where the "new" marks are
  // dropped.
  const Frame frame = Sheet(screen, "word_guest_book").ClosedBy(book, &BookCanvas::CloseBtn);
  Node& tabs = Row(frame.body, "Tabs", Dock(Edge::top, kTabHeight), 16);
  // The pages begin 104 + 16 = 120 below the top of the body, which clears the row of tabs.
  Node& pages = Box(frame.body, "Pages", Fill({0, kTabHeight + 16, 0, 0}));
  // Must be set before the first BuildPage, which adds its page to this panel's list.
  book.mainPanel = &pages.Add<BookCategoryMainPanel>();
  // The calls set the order of the tabs. OpenBook picks the customers' page by category, so moving
  // these lines would not change which page opens first.
  BuildPage(book, tabs, pages, "word_book_customer", &CustomerBookCategoryPanel::customerBookPanels,
            BuildCustomerEntry);
  BuildPage(book, tabs, pages, "word_book_special", &SpecialBookCategoryPanel::specialBookPanels,
            BuildEntry<SpecialBookPanel>);
  BuildPage(book, tabs, pages, "word_book_rude", &RudeBookCategoryPanel::rudeBookPanels,
            BuildEntry<RudeBookPanel>);
  return book;
}

/// The window with its portrait and story. More may be added to its body.
Frame BuildCharWindow(CharInfoPanel& panel, Action close) {
  // The dialog's title becomes the character's name, so it gets no text here and is filled by
  // SetCharacter.
  const Frame frame = Dialog(panel.GetNode()).OnClose(std::move(close));
  panel.nameText = &frame.title;
  panel.thumImg = &Medallion(frame.body, "Portrait", Square(300));
  panel.thumImg->GetNode().SetScale(1.25f);  // A portrait has a wide margin of its own.
  panel.infoText = &Paragraph(frame.body, "Story", kDialogWidth, Inked(34));
  return frame;
}

// One line with the title on the left and the effect on the right. The contents start 250 in, past
// the title's column of 210 and its margin of 28.
CustomerEffectInfoPanel& BuildHabit(Node& parent, std::string name, Color color) {
  Node& line = Inset(parent, std::move(name), Size(kDialogWidth, 116), color);
  auto& panel = line.Add<CustomerEffectInfoPanel>();
  panel.titleText = &Text(line, "Title", Dock(Edge::left, 210, {28, 8, 0, 8}), Left(kNote));
  panel.contentsText = &Text(line, "Contents", Fill({250, 6, 28, 6}), Right(Inked(34)));
  return panel;
}

CustomerEffectInfoContainer& BuildHabits(Node& body) {
  Node& lines = Stack(body, "Habits", kDialogWidth, 12, Color{0, 0, 0, 0});
  auto& container = lines.Add<CustomerEffectInfoContainer>();
  container.normalPanel = &BuildHabit(lines, "NormalHabit", kSand);
  container.regularPanel = &BuildHabit(lines, "RegularHabit", Color::Hex(0xFCE7A8));
  return container;
}

// The hint, the bar and the button take 44 + 52 + 124 = 220 of the height of 250, which leaves 30
// for the gaps. A taller part needs a taller box.
CustomerFavoritePanel& BuildFavorite(Node& body, CustomerInfoPanel& page) {
  Node& node = Box(body, "Favorite", Size(kDialogWidth, 250));
  auto& favorite = node.Add<CustomerFavoritePanel>();
  Caption(node, "Hint", Dock(Edge::top, 44), "message_regular_hint", kNote);
  const Bar bar = ProgressBar(node, "FavoriteBar", At(Anchor::top, {0, -54}, {680, 52}), kBerry);
  favorite.barImg = &bar.fill;
  favorite.favoriteStateText = &bar.text;

  const Btn look = TextButton(node, "RegisterBtn", At(Anchor::bottom, {0, 0}, {540, 124}),
                              Tone::green, "word_register_regular");
  // The button keeps the page, because a tap needs both its current customer and its list of
  // habits.
  auto& button = look.node.Add<CustomerRegisterRegularBtn>(page);
  look.Calls(button, &CustomerRegisterRegularBtn::OnClickedBtn);
  button.btnBgImg = &look.face;
  // Grey is only a look. The button still receives taps, and OnClickedBtn turns them away itself.
  button.activeBtnSprite = Face(Tone::green);
  button.inactiveBtnSprite = Face(Tone::grey);
  favorite.registerRegularBtn = &button;
  return favorite;
}

// The three windows lie on one overlay and are all built at once; CharInfoCanvas::Open then shows
// one and hides the others. They share one close action, which hides the whole overlay and leaves
// the book open beneath it.
CharInfoCanvas& BuildCharInfo(Node& scene) {
  Node& screen = Overlay(scene, "CharInfoCanvas", Layer::detail);
  auto& canvas = screen.Add<CharInfoCanvas>();
  const Action close = [&canvas] { canvas.OnClickedCloseBtn(); };

  canvas.specialInfoPanel = &Box(screen, "SpecialInfoPanel").Add<SpecialCustomerInfoPanel>();
  BuildCharWindow(*canvas.specialInfoPanel, close);
  canvas.rudeInfoPanel = &Box(screen, "RudeInfoPanel").Add<RudeCustomerInfoPanel>();
  BuildCharWindow(*canvas.rudeInfoPanel, close);

  auto& page = Box(screen, "CustomerInfoPanel").Add<CustomerInfoPanel>();
  Node& body = BuildCharWindow(page, close).body;
  // Hung on the portrait's parent and not on the portrait, so the portrait's scale of 1.25 does
  // not enlarge the mark too.
  page.regularIconObj = &Picture(*page.thumImg->GetNode().Parent(), "RegularMark",
                                 On(Anchor::bottomRight, {-24, 56}, {110, 110}), kRegularIcon)
                             .GetNode();
  page.infoContainer = &BuildHabits(body);
  page.favoritePanel = &BuildFavorite(body, page);
  canvas.customerInfoPanel = &page;
  return canvas;
}

// The plain CharInfoPanel sits on the overlay's own node, since there is only one window and
// nothing to switch between. It shows the habits but has no progress bar and no button to register
// a regular.
CustomerSimpleCanvas& BuildCustomerSimple(Node& scene) {
  Node& screen = Overlay(scene, "CustomerSimpleCanvas", Layer::info);
  auto& canvas = screen.Add<CustomerSimpleCanvas>();
  canvas.charInfoPanel = &screen.Add<CharInfoPanel>();
  const Frame frame =
      BuildCharWindow(*canvas.charInfoPanel, [&canvas] { canvas.OnClickedCloseBtn(); });
  canvas.infoContainer = &BuildHabits(frame.body);
  return canvas;
}

// The button belongs to the main HUD and not to the book's canvas, so it stays visible while the
// book is closed. BookMgr hides it by area.
BookOpenBtn& BuildOpenButton() {
  Node& mainHud = MainUIMgr::Instance()->mainUICanvas->GetNode();
  const Btn look = TileButton(mainHud, "BookBtn", hud::kBook, "icons/book", "word_book");
  auto& button = look.node.Add<BookOpenBtn>();
  look.Calls(button, &BookOpenBtn::OnClickedBtn);
  BuildRedDot(look.node, RedDotCategory::book);
  return button;
}

}  // namespace

void BuildBook(Node& scene) {
  // BookMgr's Awake uses both canvases, so it must not run before the fields below are set.
  auto& mgr = scene.AddChild("BookMgr").Add<BookMgr>();
  mgr.bookCanvas = &BuildBookCanvas(scene);
  mgr.charInfoCanvas = &BuildCharInfo(scene);
  mgr.bookOpenBtn = &BuildOpenButton();
  CustomerMgr::Instance()->cusSimpleCanvas = &BuildCustomerSimple(scene);
}
