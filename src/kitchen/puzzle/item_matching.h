#pragma once

#include <vector>

#include "kitchen/puzzle/match_game_type.h"

class FieldMgr;
class Item;

/// The pieces that a tap removes, in the order in which they are found: an ingredient's connected
/// group, or a special's area with those of the specials inside it. It changes nothing.
std::vector<Item*> CollectMatches(const FieldMgr& field, Item& tapped);

/// Offers the reward of an ad piece of this type, found in this puzzle.
void OpenAdOffer(ItemType type, MatchGameType puzzle);
