#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/named_enum.h"

namespace Quillbark::Core {

namespace AnalyticsString {
/// Two of the names end in an underscore, so their values have two.
NAMED_ENUM(FB_Placement, flag, shopcoin, shopopen_cool__, levelend, unlock_cool__, levelend_ad3x,
           skinshop, levelend_play, skinshop_cute, random_unlock, app_start);
}  // namespace AnalyticsString

namespace AnalyticsV2 {

/// One named value of a custom event.
template <class T>
struct CustomEventParam {
  std::string Name;
  T Value;
};
using CustomEventStringParam = CustomEventParam<std::string>;
using CustomEventLongParam = CustomEventParam<int64_t>;
using CustomEventDoubleParam = CustomEventParam<double>;

using StringParams = std::vector<CustomEventStringParam>;
using LongParams = std::vector<CustomEventLongParam>;
using DoubleParams = std::vector<CustomEventDoubleParam>;

NAMED_ENUM(EErrorFromType, Unknown, MediationSdk);

/// Why an ad failed.
struct ErrorInfo {
  EErrorFromType ErrorFromType = EErrorFromType::Unknown;
  int ErrorCode = 0;
  std::string ErrorStr;
};

/// What one ad impression earned.
struct RevenuePaidInfo {
  std::string NetworkName;
  std::string AdUnitId;
  std::string Placement;
  std::string NetworkPlacement;
  double Revenue = 0;  ///< US dollars.
};

/// A numbered world or stage. Without a type, the settings' prefix stands for it.
struct TypedId {
  std::optional<std::string> type;
  int id = 0;

  /// With at least three digits, of which a minus sign is none.
  std::string PaddedId() const { return fmt::format("{:0{}}", id, id < 0 ? 4 : 3); }
};

/// Which stage an event is about, in whichever form the caller named it.
struct StageKey {
  std::optional<TypedId> world;
  TypedId stage;
  std::optional<std::string> stateName;
};

NAMED_ENUM(EFunnelCategory, Tutorial, Normal);
NAMED_ENUM(EFunnelAction, Start, End, Open);

/// The steps from asking for a paced interstitial to its close.
NAMED_ENUM(EInterstitialAdsFunnel, ADFN_ISC_S, ADFN_ISC_1_CHECK, ADFN_ISC_2_ON, ADFN_ISC_3_LV,
           ADFN_ISC_4_INTER, ADFN_ISC_5_N_N, ADFN_ISC_6_TRY, ADFN_ISC_7_CALLBACK, ADFN_ISC_8_ID,
           ADFN_ISC_9_READY, ADFN_ISC_10_CALL, ADFN_ISC_E);

}  // namespace AnalyticsV2
}  // namespace Quillbark::Core
