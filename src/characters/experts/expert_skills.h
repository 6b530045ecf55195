#pragma once

#include <memory>

#include "characters/experts/expert_info.h"

enum class ItemType;

// The numbers of each skill at any level. Times are seconds.

/// The kind that the row's skill calls for, with the row already read.
std::unique_ptr<ExpertInfo> MakeExpertInfo(const ExpertData& data);

/// The most lines that any skill describes itself in.
inline constexpr int kMostSkillLines = 3;

/// Now and then, every invite tap counts once more for a while.
class MarketerExpertInfo : public ExpertInfo {
 public:
  void SetData(const ExpertData* data) override;
  std::string GetActiveEffectInfo() const override;
  const std::vector<EffectDetail>& GetEffectDetail(int lv, bool ableToLvUp) override;

  int GetCoolTime(int lv) const;
  int GetDuration(int lv) const;

 private:
  int initCoolSec = 0;
  int upgradeCoolSec = 0;
  int initDurationSec = 0;
  int upgradeDurationSec = 0;
};

/// Now and then, calls in a few customers.
class PromoteExpertInfo : public ExpertInfo {
 public:
  void SetData(const ExpertData* data) override;
  std::string GetExpertInfoText() const override;
  std::string GetActiveEffectInfo() const override;
  const std::vector<EffectDetail>& GetEffectDetail(int lv, bool ableToLvUp) override;

  int GetCoolTime(int lv) const;
  int GetInviteCount(int lv) const;

 private:
  int initCoolSec = 0;
  int upgradeCoolSec = 0;
  int initInviteCount = 0;
  int upgradeInviteCount = 0;
};

/// Now and then, takes every order for a while.
class WaiterExpertInfo : public ExpertInfo {
 public:
  void SetData(const ExpertData* data) override;
  std::string GetActiveEffectInfo() const override;
  const std::vector<EffectDetail>& GetEffectDetail(int lv, bool ableToLvUp) override;

  float GetCoolTime(int lv) const;
  float GetDuration(int lv) const;

 private:
  float initCoolSec = 0;
  float upgradeCoolSec = 0;
  float initDurationSec = 0;
  float upgradeDurationSec = 0;
};

/// Once rested, throws out the next rude customer.
class GuardExpertInfo : public ExpertInfo {
 public:
  void SetData(const ExpertData* data) override;
  const std::vector<EffectDetail>& GetEffectDetail(int lv, bool ableToLvUp) override;

  int GetCoolTime(int lv) const;

 private:
  int initCoolSec = 0;
  int upgradeCoolSec = 0;
};

/// Sells some customers one more to take away.
class BakeryCashierExpertInfo : public ExpertInfo {
 public:
  void SetData(const ExpertData* data) override;
  const std::vector<EffectDetail>& GetEffectDetail(int lv, bool ableToLvUp) override;

  int GetWaitLineCount(int /*lv*/) const { return initWaitNum; }
  /// In percent.
  float GetChanceTakeAway(int lv) const;
  float GetPackingTime(int lv) const;

 private:
  int initWaitNum = 0;
  float initPackingTime = 0;
  float initChanceTakeAway = 0;
  float upgradeChanceTakeAway = 0;
  float upgradePackingTime = 0;
};

/// Adds to whatever the tip cases hold when they are emptied.
class GoldPerMinBuffExpertInfo : public ExpertInfo {
 public:
  void SetData(const ExpertData* data) override;
  const std::vector<EffectDetail>& GetEffectDetail(int lv, bool ableToLvUp) override;

  /// In percent.
  float GetMultiValue(int lv) const;

 private:
  float initMultiValue = 0;
  float upgradeMultiValue = 0;
};

/// Describes a puzzle bonus. The puzzle does not consult it, so no such expert is on sale.
class MatchGameItemExpertInfo : public ExpertInfo {
 public:
  void SetData(const ExpertData* data) override;
  const std::vector<EffectDetail>& GetEffectDetail(int lv, bool ableToLvUp) override;

  int GetAddTouchCount(int lv) const;
  std::string GetItemTypeString() const;

 private:
  ItemType itemType{};
  int matchTotalCount = 0;
  int initAddTouchCount = 0;
  int upgradeAddTouchCount = 0;
};
