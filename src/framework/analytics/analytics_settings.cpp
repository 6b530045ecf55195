/*
 * Fills two settings singletons from their assets and finds attribution tokens in the loaded rows.
 * A lookup without a usable row gives nullopt, which callers take as "do not send".
 */
#include "framework/analytics/analytics_settings.h"

#include <algorithm>

#include "framework/core/settings_asset.h"

namespace Quillbark::Core::AnalyticsV2 {
namespace {

// Searches from the back, so the last matching row decides even when its token is empty: rows App
// "a" and then App "" give nullopt, not "a".
std::optional<std::string> LastToken(const auto& rows, const auto& matches) {
  const auto row = std::find_if(rows.rbegin(), rows.rend(), matches);
  if (row == rows.rend() || row->EventToken.empty()) return std::nullopt;
  return row->EventToken;
}

}  // namespace

void AnalyticsV2Settings::OnCreated() {
  if (LoadSettingsAsset("Quillbark/AnalyticsV2Settings", *this)) {
    Log::Info(
        "<color=#ff8855>[AnalyticsV2.Sender.LoadSettings]</color> 셋팅 파일 로드에 성공했습니다.");
  } else {
    Log::Error("[AnalyticsV2.Sender.LoadSettings] 셋팅 파일을 로드하지 못했습니다.");
  }
}

void AdjustEventSettings::OnCreated() { LoadSettingsAsset("Quillbark/AdjustEventSettings", *this); }

std::optional<std::string> AdjustEventSettings::TryGetFirstOpenEventToken(
    EFirstOpenStyle style) const {
  // Unknown is also the default of a row without a style, so it is turned away before such a row
  // could match.
  if (style == EFirstOpenStyle::Unknown) return std::nullopt;
  return LastToken(_firstOpenEventInfos,
                   [&](const FirstOpenEventInfo& row) { return row.FirstOpenStyleEnum == style; });
}

std::optional<std::string> AdjustEventSettings::TryGetSpecificEventToken(
    ESpecificValueStyle valueStyle, ESpecificActionStyle actionStyle, int value) const {
  if (valueStyle == ESpecificValueStyle::Unknown || actionStyle == ESpecificActionStyle::Unknown) {
    return std::nullopt;
  }
  // The value must be equal, not merely reached: a row for 10 matches 10 but not 11.
  return LastToken(_specificValueEventInfos, [&](const SpecificValueEventInfo& row) {
    return row.ValueStyleEnum == valueStyle && row.ActionStyleEnum == actionStyle &&
           row.Value == value;
  });
}

}  // namespace Quillbark::Core::AnalyticsV2
