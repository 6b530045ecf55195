#pragma once

namespace playtest {

class Player;

/// Taps whatever a tutorial's overlay asks for just now. False when none asks for anything.
bool TapTutorial(Player& player);

}  // namespace playtest
