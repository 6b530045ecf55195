/*
 * Ties an expert's catalogue row to the player's record of it and looks up texts under the type's
 * name plus a suffix. Skill kinds override these parts to put numbers in.
 */
#include "characters/experts/expert_info.h"

#include "characters/experts/expert_catalogue.h"
#include "core/player/user_expert_loader.h"
#include "core/text/text_loader.h"
#include "engine/base/log.h"

namespace {

std::string SkillText(const ExpertData* data, const char* suffix) {
  return data ? Localized(NameOf(data->expertType) + suffix) : "";
}

}  // namespace

void ExpertInfo::SetData(const ExpertData* data) {
  expertData = data;
  // The record is held by address, not copied, so it must outlive this object.
  userExpertState = data ? &UserExpertLoader::Instance().GetUserExpertState(data->key) : nullptr;
  if (!data) Log::Error("ExpertInfo expertData == null");
}

std::string ExpertInfo::GetExpertInfoText() const { return SkillText(expertData, "_info"); }

std::string ExpertInfo::GetActiveEffectInfo() const {
  return SkillText(expertData, "_active_effect");
}

const std::vector<EffectDetail>& ExpertInfo::GetEffectDetail(int, bool) { return effectDetails; }

// "30" and "28" give "30><color=#FAC74A>28".
std::string ExpertInfo::WithNextValue(const std::string& current, const std::string& next) {
  return current + "><color=#FAC74A>" + next;
}
