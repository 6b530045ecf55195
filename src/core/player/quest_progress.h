#pragma once

#include "progression/quests/quest_mission_type.h"

/// Counts a deed for the main quest, the daily quests and the achievements alike.
void CountForQuests(QuestMissionType type, int count = 1);
