/*
 * Forwards the same type and count to three loaders in turn, so callers need not know which of
 * them tracks it.
 */
#include "core/player/quest_progress.h"

#include "core/player/user_achievement_loader.h"
#include "core/player/user_daily_quest_loader.h"
#include "core/player/user_main_quest_loader.h"

void CountForQuests(QuestMissionType type, int count) {
  UserMainQuestLoader::Instance().AddMainQuest(type, count);
  UserDailyQuestLoader::Instance().AddDailyQuest(type, count);
  UserAchievementLoader::Instance().AddAchievement(type, count);
}
