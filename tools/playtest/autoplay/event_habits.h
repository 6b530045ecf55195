#pragma once

struct ThemaEventSlotData;

namespace playtest {

class Player;

/// The first unclaimed prize of an event that the player may take part in now, or null.
const ThemaEventSlotData* NextEventPrize();

/// From a clear view of the bakery or the garden, opens the window that lists this prize.
bool OpenEventOf(Player& player, const ThemaEventSlotData& prize);

}  // namespace playtest
