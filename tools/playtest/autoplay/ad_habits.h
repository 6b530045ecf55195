#pragma once

namespace playtest {

class Player;

/// Whether the main quest is waiting for an ad to be watched.
bool QuestWantsAd();

/// Asked once for each offer that is worth an ad. The player sits through two a visit, and takes
/// any other that a ticket pays for or the main quest asks for.
bool AcceptsAd(Player& player);

}  // namespace playtest
