#pragma once

#include <functional>
#include <string>

#include "engine/ui/button.h"
#include "ui_kit/widgets.h"

// These only look like buttons and take taps: the behaviour plays the click and does the work.

namespace kit {

/// A smaller button takes taps around itself, up to this size.
inline constexpr float kSmallestTarget = 96;

/// Green confirms, grey declines, yellow invites, blue watches an ad.
enum class Tone { green, yellow, red, blue, lilac, grey, cream };

/// The nine-slice picture of a button of that tone.
Sprite Face(Tone tone);

/// The pieces of a button.
struct Btn {
  Node& node;
  Button& button;
  Image& face;
  Label& label;
  /// Null on a text button.
  Image* icon = nullptr;

  /// Makes a tap call `(owner.*operation)()`.
  template <class Owner, class Operation>
  const Btn& Calls(Owner& owner, Operation operation) const {
    button.OnTap([&owner, operation] { (owner.*operation)(); });
    return *this;
  }
};

/// The usual size in a window.
inline const Spot kButtonSize = Size(370, 124);

/// Shows the text of `key`; without a key, code fills the label.
Btn TextButton(Node& parent, std::string name, const Spot& spot, Tone tone, std::string key = {});
/// An icon beside a label: a price, or "watch an ad".
Btn PriceButton(Node& parent, std::string name, const Spot& spot, Tone tone, Sprite icon = {},
                std::string key = {});
/// A cream tile with an icon over one short word, as on the HUD. Without a key, code fills the
/// label.
Btn TileButton(Node& parent, std::string name, const Spot& spot, Sprite icon, std::string key = {});
/// The same with no room for a word.
Btn IconTile(Node& parent, std::string name, const Spot& spot, Sprite icon);
/// Nothing but its picture.
Button& PictureButton(Node& parent, std::string name, const Spot& spot, Sprite picture);
/// Points left for `Edge::left`, and so on.
Button& ArrowButton(Node& parent, std::string name, const Spot& spot, Edge towards);
/// An invisible area that takes taps.
Button& TapArea(Node& parent, std::string name, const Spot& spot = Fill());

/// Gives a button's face another tone whenever it is shown and `condition` holds.
void ToneWhile(const Btn& button, Tone tone, std::function<bool()> condition);
/// Greys a button's face, leaving it tappable, whenever it is shown and `affordable` is false.
void GreyUnless(const Btn& button, std::function<bool()> affordable);

/// A little pill on a button's top edge that says what its price buys.
Label& Tag(Node& button, std::string key = {});

/// The pieces of one tab in a row.
struct Tab {
  Node& node;
  Button& button;
  Label& label;
  /// Show it while the tab is the chosen one.
  Node& selected;
};
/// For a `Row`, whose width its tabs share.
Tab TabButton(Node& row, std::string name, std::string key);

/// A red dot on the parent's top right corner. It is built shown.
Node& Dot(Node& parent, std::string name = "RedDot");

}  // namespace kit
