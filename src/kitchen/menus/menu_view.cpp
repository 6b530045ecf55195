/*
 * Assembles the two menu windows and the picture on a recipe slot from kit widgets, and stores
 * pointers to the parts in the components that later fill them. Both windows start from the same
 * frame of title, picture and text, then add their own facts below. A menu's own name, picture and
 * numbers arrive when a window opens. BuildMenus hands both canvases to the manager, whose Awake
 * dereferences them, so it has to finish before that runs.
 */
#include "kitchen/menus/menu_view.h"

#include "core/hud/main_ui.h"
#include "kitchen/menus/menu_windows.h"
#include "ui_kit/kit.h"

using namespace kit;

namespace {

constexpr float kFactsWidth = kDialogWidth - 64;
const Spot kFactLine = Size(kFactsWidth, 56);

/// The upper part of a menu window. Returns its frame, to go on with.
Frame BuildMenuFrame(MenuCanvas& canvas) {
  Node& screen = canvas.GetNode();
  screen.Add<GamePopUp>();
  const Frame frame = Dialog(screen);
  frame.ClosedBy(canvas, &InfoWindow::OnClickedClose);
  canvas.nameText = &frame.title;
  canvas.menuImg = &Medallion(frame.body, "Menu", Square(300));
  canvas.infoText = &Paragraph(frame.body, "Info", kDialogWidth, Inked(36));
  return frame;
}

// Call this once for each fact that the container describes: the info window adds one line, the
// simple window two.
void AddFactLine(MenuEffectInfoContainer& container, std::string name) {
  // Stat holds its labels by reference, so the addresses kept below outlast this local.
  const Stat line = StatLine(container.GetNode(), std::move(name), kFactLine);
  auto& panel = line.node.Add<MenuEffectInfoPanel>();
  panel.titleText = &line.title;
  panel.contentsText = &line.value;
  container.effectInfoPanels.push_back(&panel);
}

// The price has a style of its own because its one label can show two prices, the present one and
// the next.
MenuValuePanel& BuildValuePanel(Node& facts) {
  Node& lines = Stack(facts, "Values", kFactsWidth, 12, Color::Clear());
  auto& panel = lines.Add<MenuValuePanel>();
  panel.priceText = &StatLine(lines, "Price", kFactLine, "word_price").value.SetStyle(kNowAndNext);
  panel.pointText = &StatLine(lines, "Orders", kFactLine, "word_orders_served").value;
  return panel;
}

// The button has two contents in the same place: the offer row, and its own label reading MAX.
// MenuLvUpBtn::UpdatePanel shows one and hides the other, so neither may be a child of the other.
MenuLvUpBtn& BuildLvUpBtn(Node& body) {
  const Btn look = TextButton(body, "LvUpBtn", Size(620, 124), Tone::green);
  auto& button = look.node.Add<MenuLvUpBtn>();
  button.bgImg = &look.face;
  button.activeBgSprite = Face(Tone::green);
  button.inactiveBgSprite = Face(Tone::grey);
  button.maxPanel = &look.label.SetText("MAX").GetNode();

  Node& offer = Row(look.node, "Offer", Fill({18, 4, 18, 14}), 12);
  Translate(Word(offer, "Text", 84, kOnButton, 320), "word_menu_level_up");
  Picture(offer, "Coin", Square(64), "icons/gold");
  button.priceText = &Word(offer, "Price", 84, kOnButton, 180);
  button.pricePanel = &offer;
  return button;
}

MenuInfoCanvas& BuildInfoWindow(Node& scene) {
  auto& canvas = Overlay(scene, "MenuInfoCanvas", Layer::info).Add<MenuInfoCanvas>();
  const Frame frame = BuildMenuFrame(canvas);
  canvas.unownedTint = {0.15f, 0.15f, 0.15f, 1};
  // The level hangs on the picture's parent, so the picture must already have one here.
  canvas.lvText = &Text(*canvas.menuImg->GetNode().Parent(), "Level",
                        On(Anchor::bottom, {0, 16}, {240, 70}), Outlined(48, kButter));

  Node& facts = Stack(frame.body, "Facts", kDialogWidth);
  canvas.effectInfoContainer = &facts.Add<MenuEffectInfoContainer>();
  AddFactLine(*canvas.effectInfoContainer, "Follow");
  canvas.valuePanel = &BuildValuePanel(facts);
  const Bar bar = ProgressBar(facts, "Points", Size(kFactsWidth, 52));
  canvas.stateBarImg = &bar.fill;
  canvas.pointStateText = &bar.text;

  canvas.lvUpBtn = &BuildLvUpBtn(frame.body);
  return canvas;
}

MenuSimpleCanvas& BuildSimpleWindow(Node& scene) {
  auto& canvas = Overlay(scene, "MenuSimpleCanvas", Layer::info).Add<MenuSimpleCanvas>();
  Node& facts = Stack(BuildMenuFrame(canvas).body, "Facts", kDialogWidth);
  canvas.effectInfoContainer = &facts.Add<MenuSimpleInfoContainer>();
  AddFactLine(*canvas.effectInfoContainer, "Follow");
  AddFactLine(*canvas.effectInfoContainer, "Price");
  return canvas;
}

}  // namespace

MenuPanel& BuildMenuPanel(Node& slot, const Spot& spot) {
  Button& button = PictureButton(slot, "Made", spot, {});
  Node& node = button.GetNode();
  auto& panel = node.Add<MenuPanel>();
  // The handler keeps a plain reference. Panel and button share a node, which keeps the two
  // together.
  button.OnTap([&panel] { panel.OnClickedPanel(); });
  panel.thumImg = node.Get<Image>();
  Node& badge =
      Picture(node, "LvUpBadge", On(Anchor::topRight, {-20, -44}, {76, 76}), "icons/level_up")
          .GetNode();
  Pulse(badge, 0.12f);
  panel.ableToLvUpRedDotObj = &badge;
  return panel;
}

void BuildMenus(Node& scene) {
  auto& mgr = scene.AddChild("MenuInfoMgr").Add<MenuInfoMgr>();
  mgr.menuInfoCanvas = &BuildInfoWindow(scene);
  mgr.menuSimpleCanvas = &BuildSimpleWindow(scene);
}
