#pragma once

#include "engine/base/named_enum.h"

/// The puzzles: three for every day, and one for each seasonal event.
NAMED_ENUM(MatchGameType, match_baking, match_fruit, match_coffee, e_halloween, e_christmas, count);

/// The kinds of puzzle piece.
NAMED_ENUM(ItemType, ingredient, ad_double_pick, ad_add_turn, bomb, big_bomb, row, col);
