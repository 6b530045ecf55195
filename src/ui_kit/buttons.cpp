/*
 * Builds the kit's buttons from a box, a Button component and usually a face, with text or an icon
 * on it. Most builders share AddButton for the tap margin, and those with a toned face take their
 * letters from StyleOn; both depend on the size asked for, where 0 means that it is decided
 * elsewhere. ToneWhile is put on a finished button to change its face while a condition holds.
 */
#include "ui_kit/buttons.h"

#include "engine/ui/layout.h"

namespace kit {
namespace {

/// A face's lower edge is its thickness, so what is on it sits a little high.
constexpr Padding kOnFace{18, 4, 18, 14};

/// Swaps a face for another while a condition holds.
class OtherFace : public Component {
 public:
  // The face must have its usual sprite by now, because that is what comes back when the condition
  // ends.
  OtherFace(Image& face, Tone other, std::function<bool()> condition)
      : face_(face), normal_(face.GetSprite()), other_(other), condition_(std::move(condition)) {}

 private:
  void LateUpdate() override {
    const bool holds = condition_();
    // The exchange stores the new answer and yields the old, so the sprite is set only when the
    // answer changes.
    if (std::exchange(held_, holds) != holds) face_.SetSprite(holds ? Face(other_) : normal_);
  }

  Image& face_;
  Sprite normal_;
  Tone other_;
  std::function<bool()> condition_;
  bool held_ = false;
};

// A button smaller than kSmallestTarget gets half the shortfall as its margin: a shorter side that
// is 20 too small gives 10. A larger one gets 0, and a side of 0 leaves the margin alone, as the
// real size is not known here.
Button& AddButton(Node& node, const Spot& spot) {
  auto& button = node.Add<Button>();
  const float side = std::min(spot.sizeDelta.x, spot.sizeDelta.y);
  if (side > 0) button.tapMargin = std::max(0.0f, kSmallestTarget - side) / 2;
  return button;
}

TextStyle StyleOn(Tone tone, const Spot& spot) {
  // A height of 96 gives letters of 34, while 104 keeps the size of kOnButton, and so does a
  // height of 0.
  const bool small = spot.sizeDelta.y > 0 && spot.sizeDelta.y < 100;
  const float size = small ? 34 : kOnButton.size;
  return tone == Tone::cream ? Inked(size) : Outlined(size);
}

}  // namespace

Sprite Face(Tone tone) {
  // The tone's value is the index, so the names must stay in the order of Tone, and a new tone
  // needs its name here.
  constexpr const char* kNames[] = {"green", "yellow", "red", "blue", "lilac", "grey", "cream"};
  return std::string("ui/button_") + kNames[static_cast<int>(tone)];
}

Btn TextButton(Node& parent, std::string name, const Spot& spot, Tone tone, std::string key) {
  Node& node = Box(parent, std::move(name), spot);
  return {node, AddButton(node, spot), node.Add<Image>(Face(tone)),
          Caption(node, "Text", Fill(kOnFace), std::move(key), StyleOn(tone, spot))};
}

Btn PriceButton(Node& parent, std::string name, const Spot& spot, Tone tone, Sprite icon,
                std::string key) {
  Node& node = Box(parent, std::move(name), spot);
  // Both forms give the same area: a face of 340 by 116 leaves 304 by 98, raised by (14 - 4) / 2 =
  // 5.
  const Spot inside = spot.sizeDelta.x > 0
                          ? On(Anchor::center, {0, 5}, spot.sizeDelta - kOnFace.Total())
                          : Fill(kOnFace);
  const Amount price = IconAmount(node, "Price", inside, std::move(icon), StyleOn(tone, spot));
  return {node, AddButton(node, spot), node.Add<Image>(Face(tone)),
          Translate(price.text, std::move(key)), &price.icon};
}

Btn TileButton(Node& parent, std::string name, const Spot& spot, Sprite icon, std::string key) {
  Node& node = Box(parent, std::move(name), spot);
  Image& picture = Picture(node, "Icon", Fill({14, 10, 14, 52}), std::move(icon));
  TextStyle style = kSmall;
  style.wrap = false;
  return {node, AddButton(node, spot), node.Add<Image>(Face(Tone::cream)),
          Caption(node, "Text", Dock(Edge::bottom, 40, {7, 17}), std::move(key), style), &picture};
}

Btn IconTile(Node& parent, std::string name, const Spot& spot, Sprite icon) {
  const Btn tile = TileButton(parent, std::move(name), spot, std::move(icon));
  // There is no text to leave room for, so the icon's lower inset shrinks from 52 to 20.
  tile.icon->RectTr().Fill({14, 10, 14, 20});
  return tile;
}

Button& PictureButton(Node& parent, std::string name, const Spot& spot, Sprite picture) {
  return AddButton(Picture(parent, std::move(name), spot, std::move(picture)).GetNode(), spot);
}

// Edges count from 0 at the left, so the turns are 180, 90, 0 and -90. Only the picture's node is
// turned, not the button's.
Button& ArrowButton(Node& parent, std::string name, const Spot& spot, Edge towards) {
  Node& node = Box(parent, std::move(name), spot);
  // The picture points right, and the edges go clockwise from the left.
  Picture(node, "Arrow", Fill(), "ui/arrow")
      .GetNode()
      .SetAngle(180 - 90 * static_cast<int>(towards));
  return AddButton(node, spot);
}

Button& TapArea(Node& parent, std::string name, const Spot& spot) {
  return Box(parent, std::move(name), spot).Add<Button>().Plain();
}

void ToneWhile(const Btn& button, Tone tone, std::function<bool()> condition) {
  button.node.Add<OtherFace>(button.face, tone, std::move(condition));
}

// Only the face changes: a grey button still takes taps.
void GreyUnless(const Btn& button, std::function<bool()> affordable) {
  ToneWhile(button, Tone::grey, std::not_fn(std::move(affordable)));
}

Label& Tag(Node& button, std::string key) {
  // The width starts at 0 and follows the text: a word 90 wide makes a pill of 90 + 2 * 18 = 126.
  Node& pill = Picture(button, "Tag", On(Anchor::top, {0, 6}, {0, 44}), "ui/pill").GetNode();
  pill.Add<HorizontalLayout>(0, Anchor::center).SetPadding({18, 0});
  pill.Add<SizeFitter>(Fit::width);
  return Translate(Word(pill, "Text", 40, Inked(kSmallestText)), std::move(key));
}

Tab TabButton(Node& row, std::string name, std::string key) {
  // The width is left to the row's layout, so AddButton sets no tap margin for a tab.
  const Spot spot = Size(0, 104);
  Node& node = Box(row, std::move(name), spot);
  node.Add<LayoutElement>().Flexible();
  node.Add<Image>(Face(Tone::cream));
  // Covers the cream face while it is active. It is made before the caption, so that the text
  // stays on top.
  Node& selected = Picture(node, "Selected", Fill(), Face(Tone::yellow)).GetNode();
  return {node, AddButton(node, spot),
          Caption(node, "Text", Fill(kOnFace), std::move(key), Inked(36)), selected};
}

Node& Dot(Node& parent, std::string name) {
  const Spot corner = On(Anchor::topRight, {-12, -12}, {40, 40});
  return Floating(Picture(parent, std::move(name), corner, "ui/red_dot").GetNode());
}

}  // namespace kit
