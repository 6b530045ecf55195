#pragma once

struct InteriorProductData;

namespace playtest {

class Player;

/// The whole trip from a clear view of the bakery or the garden. True when the piece is owned.
bool BuyFurniture(Player& player, const InteriorProductData& offer);

}  // namespace playtest
