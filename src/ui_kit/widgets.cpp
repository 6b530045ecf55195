/*
 * Builds the stock pieces of a screen: Box makes a child rectangle, and engine components on it do
 * the drawing, layout and scrolling. Larger pieces are put together from smaller ones, so a change
 * to Picture or Text reaches bars, banners, amounts and stat lines too. The spot gives the size,
 * except along an axis that a SizeFitter takes over. Build order matters where siblings overlap,
 * as the later one lies in front.
 */
#include "ui_kit/widgets.h"

#include "core/text/text_translate.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "ui_kit/motion.h"

namespace kit {
namespace {

constexpr float kStackPadding = 24;
/// Keeps the outlines of a list's first and last rows clear of its mask.
constexpr float kListPadding = 8;

/// Of the scenic pictures: their height, and the strip at their foot on which nothing stands.
constexpr float kSceneryHeight = 590;
constexpr float kBareGround = 20;

// Leaves raycastTarget as Image sets it, unlike Picture, so that these block taps.
Node& Ground(Node& parent, std::string name, const Spot& spot, Sprite sprite,
             Color color = Color::White()) {
  return Box(parent, std::move(name), spot).Add<Image>(std::move(sprite), color).GetNode();
}

// The content is fitted along the scrolling axis only. It has no layout yet: the caller must add
// one to place the rows or cells.
Scroller EmptyScroller(Node& parent, std::string name, const Spot& spot, Axis axis) {
  auto& view = Box(parent, std::move(name), spot).Add<ScrollView>(axis);
  Node& content = view.Content().GetNode();
  content.Add<SizeFitter>(axis == Axis::vertical ? Fit::height : Fit::width);
  return {view, content};
}

}  // namespace

Label& Text(Node& parent, std::string name, const Spot& spot, const TextStyle& style) {
  return Box(parent, std::move(name), spot).Add<Label>("", style);
}

Label& Caption(Node& parent, std::string name, const Spot& spot, std::string key,
               const TextStyle& style) {
  return Translate(Text(parent, std::move(name), spot, style), std::move(key));
}

Label& Paragraph(Node& parent, std::string name, float width, const TextStyle& style) {
  // The height given here is only a start, which the fitter replaces; the width stays, and the
  // text wraps to it.
  Label& label = Text(parent, std::move(name), Size(width, style.size), style);
  label.GetNode().Add<SizeFitter>(Fit::height);
  return label;
}

Label& Word(Node& parent, std::string name, float height, const TextStyle& style, float maxWidth) {
  Label& label = Text(parent, std::move(name), Square(height), style);
  // A maxWidth of 0, the default, has to mean no limit here, and IconAmount passes it on when its
  // spot has no width.
  label.GetNode().Add<SizeFitter>(Fit::width, Vec2(0), Vec2(maxWidth, 0));
  return label;
}

Label& Translate(Label& label, std::string key) {
  // An empty key adds no component, so nothing overwrites the text that code puts in. The optional
  // keys of StatLine and of window titles rely on this.
  if (!key.empty()) label.GetNode().Add<TextTranslate>(std::move(key));
  return label;
}

Image& Picture(Node& parent, std::string name, const Spot& spot, Sprite sprite) {
  auto& image = Box(parent, std::move(name), spot).Add<Image>(std::move(sprite));
  image.raycastTarget = false;
  return image;
}

Image& Medallion(Node& parent, std::string name, const Spot& spot, Sprite sprite) {
  Image& disc = Picture(parent, std::move(name), spot, "ui/circle");
  disc.color = kPeach;
  // Anchors alone set the size, so the picture follows the disc at 0.74 of its side: 148 on a disc
  // of 200. The disc is the parent of the picture that is returned.
  const Spot inside{.anchorMin = Vec2(0.13f), .anchorMax = Vec2(0.87f)};
  return Picture(disc.GetNode(), "Thum", inside, std::move(sprite));
}

Image& Rays(Node& parent, std::string name, const Spot& spot) {
  Image& rays = Picture(parent, std::move(name), spot, "ui/rays");
  // One full turn takes 20 seconds.
  Spin(rays.GetNode(), 18);
  return rays;
}

Node& Inset(Node& parent, std::string name, const Spot& spot, Color color) {
  return Ground(parent, std::move(name), spot, "ui/round", color);
}

Node& Plate(Node& parent, std::string name, const Spot& spot, Color color) {
  return Ground(parent, std::move(name), spot, "ui/plate", color);
}

Node& Card(Node& parent, std::string name, const Spot& spot) {
  return Ground(parent, std::move(name), spot, "ui/card");
}

Node& Pill(Node& parent, std::string name, const Spot& spot) {
  return Ground(parent, std::move(name), spot, "ui/pill");
}

Node& Bubble(Node& parent, std::string name, const Spot& spot) {
  Node& bubble = Plate(parent, std::move(name), spot);
  // Floating keeps a layout on the bubble from lining the tail up with the contents. The tail is
  // 36 high with its centre 10 below the edge, so it overlaps the bubble by 8 and hangs out by 28.
  Floating(
      Picture(bubble, "Tail", On(Anchor::bottom, {0, -10}, {48, 36}), "ui/bubble_tail").GetNode());
  return bubble;
}

Banner Scenery(Node& parent, const Spot& spot, Sprite picture) {
  Node& frame = Box(parent, "Banner", spot);
  // The mask has a node of its own so that it crops the scene alone. The outline and whatever is
  // put in the frame are outside it, and being built later they lie over the picture.
  Node& crop = Box(frame, "Crop", Fill(6));
  crop.Add<Mask>();
  Image& scene = Picture(crop, "Scene", Fill(), std::move(picture));
  scene.fit = ImageFit::cover;
  Picture(frame, "Outline", Fill(), "ui/frame");
  return {frame, scene};
}

Banner GroundScenery(Node& parent, const Spot& spot, Sprite picture) {
  const Banner banner = Scenery(parent, spot, std::move(picture));
  // Replaces the stretch to the crop's height with a fixed one, sunk so that the bare strip falls
  // below the crop. In a frame 270 high the crop is 258 high, and shows the scene from 20 to 278
  // above its foot.
  banner.picture.RectTr().Dock(Edge::bottom, kSceneryHeight, {0, -kBareGround});
  return banner;
}

Bar ProgressBar(Node& parent, std::string name, const Spot& spot, Color color) {
  Node& track = Picture(parent, std::move(name), spot, "ui/bar_track").GetNode();
  Image& fill = Picture(track, "Fill", Fill(4.5f), "ui/bar_fill");
  fill.color = color;
  // The text starts at the smallest size allowed, so it has no room to shrink. The negative margin
  // makes its box larger than the track on that axis.
  return {track, fill, Text(track, "Text", Fill({10, -6}), Inked(kSmallestText))};
}

Amount IconAmount(Node& parent, std::string name, const Spot& spot, Sprite icon,
                  const TextStyle& style) {
  Node& row = Row(parent, std::move(name), spot, style.size / 4);
  const float side = style.size * 1.45f;
  Image& image = Picture(row, "Icon", Square(side), std::move(icon));
  // What the icon and the gap leave for the number. With a style size of 40 the icon takes 58 and
  // the gap 10, so a spot 200 wide leaves 132.
  const float room = spot.sizeDelta.x > 0 ? spot.sizeDelta.x - side - style.size / 4 : 0;
  return {row, image, Word(row, "Value", style.size * 1.9f, style, room)};
}

Stat StatLine(Node& parent, std::string name, const Spot& spot, std::string titleKey) {
  Node& line = Box(parent, std::move(name), spot);
  const Spot left{.anchorMin = Anchor::bottomLeft, .anchorMax = {0.58f, 1}};
  const Spot right{.anchorMin = {0.6f, 0}, .anchorMax = Anchor::topRight};
  return {line, Caption(line, "Title", left, std::move(titleKey), Left(Inked(36))),
          Text(line, "Value", right, Right(Inked(36)))};
}

Node& Row(Node& parent, std::string name, const Spot& spot, float spacing, Vec2 align) {
  return Box(parent, std::move(name), spot).Add<HorizontalLayout>(spacing, align).GetNode();
}

Node& Column(Node& parent, std::string name, const Spot& spot, float spacing, Vec2 align) {
  return Box(parent, std::move(name), spot).Add<VerticalLayout>(spacing, align).GetNode();
}

Node& Stack(Node& parent, std::string name, float width, float spacing, Color color) {
  Node& stack = Box(parent, std::move(name), Size(width, 0));
  auto& layout = stack.Add<VerticalLayout>(spacing);
  stack.Add<SizeFitter>(Fit::height);
  // A clear colour brings neither image nor padding, so the children get the full width, as Dialog
  // needs for its body. Otherwise a stack 780 wide leaves them 732.
  if (color.a > 0) {
    stack.Add<Image>("ui/round", color);
    layout.SetPadding(kStackPadding);
  }
  return stack;
}

// Returns the same node, so it can wrap a builder's result in place.
Node& Floating(Node& node) { return node.Add<LayoutElement>().Ignore().GetNode(); }

Scroller ScrollList(Node& parent, std::string name, const Spot& spot, float spacing, Axis axis) {
  const Scroller list = EmptyScroller(parent, std::move(name), spot, axis);
  if (axis == Axis::vertical) {
    list.content.Add<VerticalLayout>(spacing).SetPadding(kListPadding).StretchChildren();
  } else {
    list.content.Add<HorizontalLayout>(spacing, Anchor::left).SetPadding(kListPadding);
  }
  return list;
}

Scroller ScrollGrid(Node& parent, std::string name, const Spot& spot, Vec2 cellSize,
                    float spacing) {
  // Takes no axis: the content grows in height as cells are added, and the view scrolls
  // vertically.
  const Scroller grid = EmptyScroller(parent, std::move(name), spot, Axis::vertical);
  grid.content.Add<GridLayout>(cellSize, Vec2(spacing)).SetPadding(kListPadding);
  return grid;
}

}  // namespace kit
