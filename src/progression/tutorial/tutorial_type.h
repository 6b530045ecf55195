#pragma once

#include <string>

#include "engine/base/named_enum.h"

/// The scripted lessons. `start_game` opens a new game; main quests hand out the others.
NAMED_ENUM(TutorialType, start_game, purchase_recipe, rude, expert, match_game_fruit, special_gold,
           employee, open_shop, open_employ);

/// The save key of the flag that says that a tutorial is done.
inline std::string TutorialDoneKey(TutorialType type) { return "tc_st_" + NameOf(type); }
