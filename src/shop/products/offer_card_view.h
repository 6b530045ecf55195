#pragma once

#include <string>

#include "ui_kit/kit.h"

class ShopBasePanel;
struct ShopOffer;

enum class CardShape { wide, tile };

inline constexpr Vec2 kOfferTile{290, 430};

/// The card of one offer, with its kind of panel on it. Its node is named after the product.
ShopBasePanel& BuildOffer(Node& parent, const ShopOffer& offer, CardShape shape);

// Pieces that the shop's windows share.

/// Says "Owned", where the button was.
Node& BuildOwnedMark(Node& parent, const kit::Spot& spot);
/// The ad-ticket badge, raised clear of the words on a low button.
Node& BuildTicketCount(Node& button);
/// A small "i" on the corner of something that tells more when it is tapped.
Node& BuildInfoMark(Node& parent);
