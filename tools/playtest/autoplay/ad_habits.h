#pragma once

namespace playtest {

class Player;

/// Asked once for each offer that is worth an ad. The player sits through two a visit, and takes
/// any other that a ticket pays for.
bool AcceptsAd(Player& player);

}  // namespace playtest
