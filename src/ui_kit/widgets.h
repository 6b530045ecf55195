#pragma once

#include <string>

#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "ui_kit/spot.h"
#include "ui_kit/theme.h"

// Each of these adds one child called `name` to `parent`. Pictures and labels let taps through.

namespace kit {

/// A label that code fills. It wraps, then shrinks to fit.
Label& Text(Node& parent, std::string name, const Spot& spot, const TextStyle& style = kBody);
/// A label that shows the text of `key` and follows the language.
Label& Caption(Node& parent, std::string name, const Spot& spot, std::string key,
               const TextStyle& style = kBody);
/// A label for a column: as tall as its wrapped text.
Label& Paragraph(Node& parent, std::string name, float width, const TextStyle& style = kBody);
/// A label for a row: as wide as its text, up to `maxWidth`.
Label& Word(Node& parent, std::string name, float height, const TextStyle& style = kBody,
            float maxWidth = 0);
/// Makes any label show the text of `key` and follow the language.
Label& Translate(Label& label, std::string key);

/// Keeps the sprite's aspect.
Image& Picture(Node& parent, std::string name, const Spot& spot, Sprite sprite = {});
/// A picture on a pale disc, as at the top of a window. Returns the picture, whose node is "Thum".
Image& Medallion(Node& parent, std::string name, const Spot& spot, Sprite sprite = {});
/// Slowly turning rays, to put behind a prize.
Image& Rays(Node& parent, std::string name, const Spot& spot);

// Grounds for other things. These block taps.

/// A soft patch of colour without an outline.
Node& Inset(Node& parent, std::string name, const Spot& spot, Color color = kSand);
/// A patch of colour with an ink outline.
Node& Plate(Node& parent, std::string name, const Spot& spot, Color color = Color::White());
/// A raised white card, for a list row or a grid cell.
Node& Card(Node& parent, std::string name, const Spot& spot);
/// A cream capsule; it is fully round at 72 high.
Node& Pill(Node& parent, std::string name, const Spot& spot);
/// A white speech bubble with its tail below.
Node& Bubble(Node& parent, std::string name, const Spot& spot);

/// The pieces of a `Scenery`.
struct Banner {
  /// Put things here to have them over the picture.
  Node& frame;
  Image& picture;
};
/// The middle of a scenic picture, cropped to its spot and outlined.
Banner Scenery(Node& parent, const Spot& spot, Sprite picture = {});
/// The same for a wide strip, about 270 high, that shows the ground and what stands at its two
/// ends.
Banner GroundScenery(Node& parent, const Spot& spot, Sprite picture = {});

/// The pieces of a `ProgressBar`.
struct Bar {
  Node& node;
  /// Drive it with SetFillAmount.
  Image& fill;
  Label& text;
};
Bar ProgressBar(Node& parent, std::string name, const Spot& spot, Color color = kMint);

/// The pieces of an `IconAmount`.
struct Amount {
  Node& node;
  Image& icon;
  Label& text;
};
/// An icon with a number beside it, together centred in the spot.
Amount IconAmount(Node& parent, std::string name, const Spot& spot, Sprite icon = {},
                  const TextStyle& style = kBody);

/// The pieces of a `StatLine`.
struct Stat {
  Node& node;
  Label& title;
  Label& value;
};
/// A line such as "Price ... 120": a title on the left (the text of `titleKey`, if any) and a value
/// on the right.
Stat StatLine(Node& parent, std::string name, const Spot& spot, std::string titleKey = {});

// Containers. They skip hidden children.

Node& Row(Node& parent, std::string name, const Spot& spot, float spacing = 24,
          Vec2 align = Anchor::center);
Node& Column(Node& parent, std::string name, const Spot& spot, float spacing = 24,
             Vec2 align = Anchor::top);
/// A column as tall as its children, on an inset unless `color` is clear.
Node& Stack(Node& parent, std::string name, float width, float spacing = 12, Color color = kSand);
/// Keeps a child of a container where its spot says, as for a badge or a background.
Node& Floating(Node& node);

/// The pieces of a list or a grid that scrolls.
struct Scroller {
  ScrollView& view;
  /// Add the rows or cells here.
  Node& content;
};
/// Rows take the list's width. Along the horizontal axis, cards keep their size.
Scroller ScrollList(Node& parent, std::string name, const Spot& spot, float spacing = 16,
                    Axis axis = Axis::vertical);
Scroller ScrollGrid(Node& parent, std::string name, const Spot& spot, Vec2 cellSize,
                    float spacing = 16);

}  // namespace kit
