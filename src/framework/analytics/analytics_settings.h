#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/record.h"
#include "engine/scene/singleton.h"

namespace Quillbark::Core::AnalyticsV2 {

/// How stages are named in events.
struct StageSettings {
  // The types of worlds and stages that are named by a bare id.
  std::string _prefix_world = "world";
  std::string _prefix_stage = "stage";
  // The types that the attribution service hears of.
  std::string _adjust_world = "world";
  std::string _adjust_stage = "stage";
  RECORD_FIELDS(_prefix_world, _prefix_stage, _adjust_world, _adjust_stage);
};

/// How stages are reported, from "Quillbark/AnalyticsV2Settings"; without it, the defaults.
class AnalyticsV2Settings : public Singleton<AnalyticsV2Settings> {
 public:
  void OnCreated();

  /// Whether the first stages also count as steps of the new player's funnel.
  bool UseStageAutoFunnel() const { return _useStageAutoFunnel; }
  int AutoFunnelLastStage() const { return _autoFunnelLastStage; }
  const std::string& Prefix_World() const { return _stageSetting._prefix_world; }
  const std::string& Prefix_Stage() const { return _stageSetting._prefix_stage; }
  const std::string& AdjustKey_World() const { return _stageSetting._adjust_world; }
  const std::string& AdjustKey_Stage() const { return _stageSetting._adjust_stage; }

 private:
  bool _useStageAutoFunnel = true;
  int _autoFunnelLastStage = 5;
  StageSettings _stageSetting;

 public:
  RECORD_FIELDS(_useStageAutoFunnel, _autoFunnelLastStage, _stageSetting);
};

NAMED_ENUM(EFirstOpenStyle, Unknown, App, Shop, Shop_RewardedVideo);
NAMED_ENUM(ESpecificValueStyle, Unknown, Level = 10, AdImpression_All = 20,
           AdImpression_Interstitial, AdImpression_RewardedVideo, AdImpression_Banner);
NAMED_ENUM(ESpecificActionStyle, Unknown, Start, End, Allways);

/// The token of an event that is sent once for each install.
struct FirstOpenEventInfo {
  EFirstOpenStyle FirstOpenStyleEnum{};
  std::string EventToken;
  RECORD_FIELDS(FirstOpenStyleEnum, EventToken);
};

/// The token of a milestone: a count or a stage reaching `Value`.
struct SpecificValueEventInfo {
  ESpecificValueStyle ValueStyleEnum{};
  ESpecificActionStyle ActionStyleEnum{};
  int Value = 0;
  std::string EventToken;
  RECORD_FIELDS(ValueStyleEnum, ActionStyleEnum, Value, EventToken);
};

/// The attribution service's name for each event it wants, from "Quillbark/AdjustEventSettings".
/// Of two rows for one event the later counts, and an empty token is none.
class AdjustEventSettings : public Singleton<AdjustEventSettings> {
 public:
  void OnCreated();

  std::optional<std::string> TryGetFirstOpenEventToken(EFirstOpenStyle style) const;
  std::optional<std::string> TryGetSpecificEventToken(ESpecificValueStyle valueStyle,
                                                      ESpecificActionStyle actionStyle,
                                                      int value) const;

  std::vector<FirstOpenEventInfo> _firstOpenEventInfos;
  std::vector<SpecificValueEventInfo> _specificValueEventInfos;
  RECORD_FIELDS(_firstOpenEventInfos, _specificValueEventInfos);
};

}  // namespace Quillbark::Core::AnalyticsV2
