/*
 * Turns the packed parameter texts of a catalogue row into numbers for any level, and those
 * numbers into the lines shown to the player. MakeExpertInfo picks the kind by the row's type and
 * has it read the row at once; afterwards the getters compute from the stored start value and step
 * per level. Detail lines use the level passed in, while the running texts use the level in the
 * player's record. Each kind keeps its lines in one shared member, so a returned list lasts until
 * the next call on the same info.
 */
#include "characters/experts/expert_skills.h"

#include "characters/experts/expert_catalogue.h"
#include "core/player/user_expert_loader.h"
#include "core/text/decimal_text.h"
#include "core/text/number_loader.h"
#include "core/text/text_loader.h"
#include "engine/base/log.h"
#include "engine/base/saturate.h"
#include "engine/base/strings.h"
#include "kitchen/puzzle/match_game_type.h"

namespace {

/// A part that is missing is empty, which the number readers report.
std::string Part(std::string_view packed, size_t index, char separator = '/') {
  // "60/10" holds "60" at index 0 and "10" at index 1; index 2 gives an empty text.
  const std::vector<std::string> parts = Split(packed, separator);
  return index < parts.size() ? parts[index] : "";
}

// The two texts run in parallel: one index picks a parameter's start value in the first and its
// step per level in the second. With "60/10" and "-2/1", index 0 gives 60 and -2, and index 1
// gives 10 and 1. The type of the fields passed in selects this overload or the one for fractions.
void ReadParameter(const ExpertData& data, size_t index, int& init, int& upgrade) {
  init = NumberLoader::IntParse(Part(data.initValue, index));
  upgrade = NumberLoader::IntParse(Part(data.upgradeValue, index));
}

void ReadParameter(const ExpertData& data, size_t index, float& init, float& upgrade) {
  init = NumberLoader::FloatParse(Part(data.initValue, index));
  upgrade = NumberLoader::FloatParse(Part(data.upgradeValue, index));
}

// Level 1 has the plain start value, so level 5 counts 4 steps. Zero and negative levels count as
// level 1, which gives sensible numbers for an expert that has no level yet.
int LevelsGained(int lv) { return std::max(lv, 1) - 1; }
// At the highest int the next level is the same level, instead of overflowing.
int NextLevel(int lv) { return SaturatingAdd(lv, 1); }

int AtLevel(int init, int upgrade, int lv) {
  // The product is taken in double because two ints could overflow. Start 60 with step -2 gives 60
  // - 8 = 52 at level 5.
  return TruncateToInt(init + static_cast<double>(upgrade) * LevelsGained(lv));
}

float AtLevel(float init, float upgrade, int lv) {
  // Start 1.5 with step 0.25 gives 1.5 + 1 = 2.5 at level 5.
  return init + upgrade * static_cast<float>(LevelsGained(lv));
}

// This pair lets the same line helpers serve skills that count in whole numbers and skills that
// count in fractions.
std::string Figure(int value) { return std::to_string(value); }
std::string Figure(float value) { return DecimalText(value); }

std::string InSeconds(auto seconds) { return Format(Localized("word_sec"), Figure(seconds)); }
std::string InPercent(float percent) { return DecimalText(percent) + "%"; }

// Callers work out the next value even when it is not shown; here it is then dropped.
EffectDetail Line(const char* titleKey, bool showNext, const std::string& current,
                  const std::string& next) {
  return {Localized(titleKey), showNext ? ExpertInfo::WithNextValue(current, next) : current};
}

// Takes any kind with a GetCoolTime, whether that returns int or float. The base type has no such
// method, hence the template.
EffectDetail CoolTimeLine(const auto& info, int lv, bool showNext) {
  return Line("word_cool_time", showNext, InSeconds(info.GetCoolTime(lv)),
              InSeconds(info.GetCoolTime(NextLevel(lv))));
}

EffectDetail DurationLine(const auto& info, int lv, bool showNext) {
  return Line("word_duration", showNext, InSeconds(info.GetDuration(lv)),
              InSeconds(info.GetDuration(NextLevel(lv))));
}

template <class Kind>
std::unique_ptr<ExpertInfo> Make(const ExpertData& data, std::string_view className) {
  // A mismatch is just logged: the type decides, and the info is still built as Kind.
  if (data.infoClassName != className) {
    Log::Error("The skill of {} needs {}, not {}", data.key, className, data.infoClassName);
  }
  auto info = std::make_unique<Kind>();
  // Done after construction, because a virtual call from the base constructor would not reach the
  // reader of Kind. The info keeps the row's address, so the row must outlive it.
  info->SetData(&data);
  return info;
}

}  // namespace

std::unique_ptr<ExpertInfo> MakeExpertInfo(const ExpertData& data) {
  switch (data.expertType) {
    using enum ExpertType;
    case marketer: return Make<MarketerExpertInfo>(data, "MarketerExpertInfo");
    case guard: return Make<GuardExpertInfo>(data, "GuardExpertInfo");
    case waiter: return Make<WaiterExpertInfo>(data, "WaiterExpertInfo");
    case promote: return Make<PromoteExpertInfo>(data, "PromoteExpertInfo");
    case bakery_cashier: return Make<BakeryCashierExpertInfo>(data, "BakeryCashierExpertInfo");
    case gold_per_min_buff: return Make<GoldPerMinBuffExpertInfo>(data, "GoldPerMinBuffExpertInfo");
    // Shares the final return with any type not listed, so the result is not null.
    case match_game_item: break;
  }
  return Make<MatchGameItemExpertInfo>(data, "MatchGameItemExpertInfo");
}

void MarketerExpertInfo::SetData(const ExpertData* data) {
  // The base stores the row and logs a missing one. On null the numbers then stay as they were,
  // which is zero in a fresh object.
  ExpertInfo::SetData(data);
  if (!data) return;
  ReadParameter(*data, 0, initCoolSec, upgradeCoolSec);
  ReadParameter(*data, 1, initDurationSec, upgradeDurationSec);
}

int MarketerExpertInfo::GetCoolTime(int lv) const {
  return AtLevel(initCoolSec, upgradeCoolSec, lv);
}

int MarketerExpertInfo::GetDuration(int lv) const {
  return AtLevel(initDurationSec, upgradeDurationSec, lv);
}

std::string MarketerExpertInfo::GetActiveEffectInfo() const {
  // The localized text has a place for the duration. This reads the player's record, so SetData
  // must have been given a row first.
  return Format(ExpertInfo::GetActiveEffectInfo(), GetDuration(userExpertState->lv));
}

const std::vector<EffectDetail>& MarketerExpertInfo::GetEffectDetail(int lv, bool ableToLvUp) {
  // Overwrites the list returned by an earlier call; copy that one to compare two levels.
  effectDetails = {DurationLine(*this, lv, ableToLvUp), CoolTimeLine(*this, lv, ableToLvUp)};
  return effectDetails;
}

void PromoteExpertInfo::SetData(const ExpertData* data) {
  ExpertInfo::SetData(data);
  if (!data) return;
  ReadParameter(*data, 0, initCoolSec, upgradeCoolSec);
  ReadParameter(*data, 1, initInviteCount, upgradeInviteCount);
}

int PromoteExpertInfo::GetCoolTime(int lv) const {
  return AtLevel(initCoolSec, upgradeCoolSec, lv);
}

int PromoteExpertInfo::GetInviteCount(int lv) const {
  return AtLevel(initInviteCount, upgradeInviteCount, lv);
}

// Unlike the other kinds, both texts of this skill carry a number: the invite count at the
// player's own level.
std::string PromoteExpertInfo::GetExpertInfoText() const {
  return Format(ExpertInfo::GetExpertInfoText(), GetInviteCount(userExpertState->lv));
}

std::string PromoteExpertInfo::GetActiveEffectInfo() const {
  return Format(ExpertInfo::GetActiveEffectInfo(), GetInviteCount(userExpertState->lv));
}

const std::vector<EffectDetail>& PromoteExpertInfo::GetEffectDetail(int lv, bool ableToLvUp) {
  std::string count = std::to_string(GetInviteCount(lv));
  // Here the next value follows without the colour tag: 3 and 4 give "3>4".
  if (ableToLvUp) count += ">" + std::to_string(GetInviteCount(NextLevel(lv)));
  effectDetails = {{Localized("word_invite_count"), count}, CoolTimeLine(*this, lv, ableToLvUp)};
  return effectDetails;
}

void WaiterExpertInfo::SetData(const ExpertData* data) {
  ExpertInfo::SetData(data);
  if (!data) return;
  // Same layout as the marketer's row, but the float fields select the overload that keeps
  // fractions, such as a step of -0.5 seconds.
  ReadParameter(*data, 0, initCoolSec, upgradeCoolSec);
  ReadParameter(*data, 1, initDurationSec, upgradeDurationSec);
}

float WaiterExpertInfo::GetCoolTime(int lv) const {
  return AtLevel(initCoolSec, upgradeCoolSec, lv);
}

float WaiterExpertInfo::GetDuration(int lv) const {
  return AtLevel(initDurationSec, upgradeDurationSec, lv);
}

std::string WaiterExpertInfo::GetActiveEffectInfo() const {
  // Formatted as decimal text first, so the number looks the same here as in the detail lines.
  return Format(ExpertInfo::GetActiveEffectInfo(), DecimalText(GetDuration(userExpertState->lv)));
}

const std::vector<EffectDetail>& WaiterExpertInfo::GetEffectDetail(int lv, bool ableToLvUp) {
  effectDetails = {DurationLine(*this, lv, ableToLvUp), CoolTimeLine(*this, lv, ableToLvUp)};
  return effectDetails;
}

void GuardExpertInfo::SetData(const ExpertData* data) {
  ExpertInfo::SetData(data);
  // The one parameter is the rest time, since this skill has no duration of its own.
  if (data) ReadParameter(*data, 0, initCoolSec, upgradeCoolSec);
}

int GuardExpertInfo::GetCoolTime(int lv) const { return AtLevel(initCoolSec, upgradeCoolSec, lv); }

const std::vector<EffectDetail>& GuardExpertInfo::GetEffectDetail(int lv, bool ableToLvUp) {
  effectDetails = {Line("word_cool_time", ableToLvUp,
                        InSeconds(GetCoolTime(lv)) + (ableToLvUp ? " " : ""),
                        InSeconds(GetCoolTime(NextLevel(lv))))};
  return effectDetails;
}

void BakeryCashierExpertInfo::SetData(const ExpertData* data) {
  ExpertInfo::SetData(data);
  if (!data) return;
  // The line length has no step, yet the upgrade text still needs a first part so that indexes 1
  // and 2 match. With "3/10/5" and "0/2/-0.5", level 3 gives 3 in line, 10 + 4 = 14 percent and 5
  // - 1 = 4 seconds.
  initWaitNum = NumberLoader::IntParse(Part(data->initValue, 0));
  ReadParameter(*data, 1, initChanceTakeAway, upgradeChanceTakeAway);
  ReadParameter(*data, 2, initPackingTime, upgradePackingTime);
}

float BakeryCashierExpertInfo::GetChanceTakeAway(int lv) const {
  return AtLevel(initChanceTakeAway, upgradeChanceTakeAway, lv);
}

float BakeryCashierExpertInfo::GetPackingTime(int lv) const {
  return AtLevel(initPackingTime, upgradePackingTime, lv);
}

const std::vector<EffectDetail>& BakeryCashierExpertInfo::GetEffectDetail(int lv, bool ableToLvUp) {
  // Shown without a next value, because this number is the same at every level.
  effectDetails = {{Localized("world_wait_num"), std::to_string(GetWaitLineCount(lv))},
                   Line("word_wrap_chance", ableToLvUp, InPercent(GetChanceTakeAway(lv)),
                        InPercent(GetChanceTakeAway(NextLevel(lv)))),
                   Line("word_packing_time", ableToLvUp, InSeconds(GetPackingTime(lv)),
                        InSeconds(GetPackingTime(NextLevel(lv))))};
  return effectDetails;
}

void GoldPerMinBuffExpertInfo::SetData(const ExpertData* data) {
  ExpertInfo::SetData(data);
  if (data) ReadParameter(*data, 0, initMultiValue, upgradeMultiValue);
}

float GoldPerMinBuffExpertInfo::GetMultiValue(int lv) const {
  // A start of 10 with a step of 5 gives 20 percent at level 3.
  return AtLevel(initMultiValue, upgradeMultiValue, lv);
}

const std::vector<EffectDetail>& GoldPerMinBuffExpertInfo::GetEffectDetail(int lv,
                                                                           bool ableToLvUp) {
  effectDetails = {Line("word_tipcase_bonus", ableToLvUp,
                        (ableToLvUp ? " " : "") + InPercent(GetMultiValue(lv)),
                        InPercent(GetMultiValue(NextLevel(lv))))};
  return effectDetails;
}

void MatchGameItemExpertInfo::SetData(const ExpertData* data) {
  ExpertInfo::SetData(data);
  if (!data) return;
  // The first part is packed again, with a dash: "name-5/2" gives the item "name", a count of 5
  // and a start of 2 extra touches. The count therefore cannot be negative. The first part of the
  // upgrade text is not read, but must be there to keep index 1 in place.
  const std::string match = Part(data->initValue, 0);
  // An unknown name becomes the item type whose value is zero.
  itemType = ParseEnum<ItemType>(Part(match, 0, '-')).value_or(ItemType{});
  matchTotalCount = NumberLoader::IntParse(Part(match, 1, '-'));
  ReadParameter(*data, 1, initAddTouchCount, upgradeAddTouchCount);
}

int MatchGameItemExpertInfo::GetAddTouchCount(int lv) const {
  return AtLevel(initAddTouchCount, upgradeAddTouchCount, lv);
}

std::string MatchGameItemExpertInfo::GetItemTypeString() const {
  // The enumerator's name is itself the key of the text.
  return Localized(NameOf(itemType));
}

const std::vector<EffectDetail>& MatchGameItemExpertInfo::GetEffectDetail(int lv, bool ableToLvUp) {
  // One text is both the title and, with the number in it, the value.
  const std::string pattern = Localized("add_puzzle_turn_title");
  std::string turns = Format(pattern, GetAddTouchCount(lv));
  // Just the bare number is added for the next level; the wording around it is not repeated.
  if (ableToLvUp) turns = WithNextValue(turns, std::to_string(GetAddTouchCount(NextLevel(lv))));
  // The item and its count do not grow with the level, so the first line has no next value. In the
  // second, filling the pattern with nothing and trimming it leaves the title.
  effectDetails = {{Localized("add_special_puzzle_item_title"),
                    Format(Localized("add_how_to_get_special_puzzle_item"), matchTotalCount,
                           GetItemTypeString())},
                   {std::string(Trim(Format(pattern, ""))), turns}};
  return effectDetails;
}
