/*
 * Runs rewarded and interstitial ads for the game and keeps the counts that go with them. All the
 * rewarded overloads end in the one that takes a placement name. It lets one request through at a
 * time, pauses the audio and leaves the rest to FinishRewarded, which undoes both and answers the
 * caller. The count for the day lives in the preferences, while the counts per product live in a
 * file of their own, which is written back whole on a change.
 */
#include "services/ads/ads_helper.h"

#include <tsl/ordered_map.h>

#include "core/save/save_loader.h"
#include "core/time/time_mgr.h"
#include "engine/audio/audio.h"
#include "engine/base/saturate.h"
#include "framework/ads/ad_manager.h"
#include "framework/core/build_setting.h"
#include "framework/core/file_save_util.h"
#include "framework/core/user.h"
#include "framework/util/collection_extensions.h"
#include "framework/util/json_decoding.h"
#include "platform/preferences.h"
#include "services/analytics/analytics.h"

using platform::Preferences;
using Quillbark::Ads::AdManager;

namespace AdsHelper {
namespace {

constexpr const char* kCountForDayKey = "ah_coapfd";
constexpr const char* kSkipKey = "ah_isrva";
constexpr const char* kStateFile = "ah_uasf";

// Holds the one flag that keeps a second rewarded ad from starting before the first has answered.
struct RewardedRequest : Singleton<RewardedRequest> {
  bool pending = false;
};

/// The watch counts of the shop's products, read from their file on first use.
class WatchCounts : public Singleton<WatchCounts> {
 public:
  WatchCounts() {
    using Quillbark::Util::CollectionExtensions::IntValue;
    using Quillbark::Util::StringExtensions::TextOf;
    const auto json = Json::Parse(Quillbark::Core::FileSaveUtil::Load(kStateFile, true, true));
    const Json::Array* entries = json ? (*json)["us"].AsArray() : nullptr;
    // Without a readable file or its list, the counts start empty.
    if (!entries) return;
    for (const Json& entry : *entries) {
      if (!entry.AsObject()) continue;
      int count = IntValue(TextOf(entry["c"]));
      // A count outside the allowed range is reported and becomes 0, but its entry and its time
      // are kept.
      if (!kSavedCount.Holds(count)) {
        ReportOutOfRange(fmt::format("{}/{}", kStateFile, TextOf(entry["k"])), count, 0);
        count = 0;
      }
      states_[TextOf(entry["k"])] = {TextOf(entry["t"]), count};
    }
  }

  UserAdsState& FindOrAdd(const std::string& key) {
    // A new entry exists only in memory until something calls Save, so a mere lookup writes no
    // file.
    if (!states_.contains(key)) states_[key] = {TimeMgr::Instance().GetCurTimeToString(), 0};
    return states_[key];
  }

  bool Remove(const std::string& key) { return states_.erase(key) > 0; }

  void Save() const {
    Json::Array entries;
    for (const auto& [key, state] : states_) {
      // The count is written as text, which is how the constructor reads it back.
      entries.push_back(Json::Object{
          {"k", key}, {"t", state.LastWatchedTime}, {"c", std::to_string(state.WatchedCount)}});
    }
    Quillbark::Core::FileSaveUtil::Save(kStateFile, Json().Set("us", entries).Dump(), true, true);
  }

 private:
  tsl::ordered_map<std::string, UserAdsState> states_;
};

void FinishRewarded(const std::string& placement, const Callback<bool>& done,
                    AdManager::Code code) {
  // The flag is cleared and the sound resumed before `done` runs, so the caller may ask for
  // another ad from inside its callback.
  RewardedRequest::Instance().pending = false;
  Audio::Instance().SetPaused(false);
  // Any other code, whatever its cause, counts as a failure and earns no reward.
  const bool rewarded = code == AdManager::Code::REWARED;
  if (rewarded) {
    AnalyticsSender::AdsRewardedVideoEvent().Complete(placement);
    Quillbark::Core::User::SetIsRewardShown(true);
  } else {
    AnalyticsSender::AdsRewardedVideoEvent().FailedToShow(placement, ErrorInfo());
  }
  done(rewarded);
}

}  // namespace

void ShowRewardedVideoAds(const std::string& placement, Callback<bool> done) {
  // A request turned away here returns before the count below, so it does not add to the day's
  // total.
  if (RewardedRequest::Instance().pending) return done(false);
  // Counted before the outcome is known and before the skip check, so failed and skipped ads count
  // too. The sum stops at the limit instead of overflowing.
  Preferences::Instance().SetInt(kCountForDayKey, SaturatingAdd(CountOfAdsPlayForDay(), 1));
  if (IsSkippedRewardedVideoAds()) return done(true);

  // Must be set before the ad is requested. If the answer came during that call, setting it
  // afterwards would leave it on and block every later request.
  RewardedRequest::Instance().pending = true;
  AdManager::CancelInterstitial();
  Audio::Instance().SetPaused(true);
  AnalyticsSender::AdsRewardedVideoEvent().Show(placement);
  // The bound call holds its own copies of `placement` and `done`, since the answer can come after
  // this function has returned.
  AdManager::ShowRewardedVideo(std::bind_front(FinishRewarded, placement, done), placement);
}

void ShowRewardedVideoAds(EPlacement placement, Callback<bool> done) {
  ShowRewardedVideoAds(NameOf(placement), std::move(done));
}

void ShowRewardedVideoAds_Shop(const std::string& productKey, Callback<bool> done) {
  ShowRewardedVideoAds(ShopPlacement(productKey), std::move(done));
}

std::string ShopPlacement(const std::string& productKey) { return "product_" + productKey; }

void ShowInterstitialAds(const std::string& placement, Action done) {
  // Sent before the conditions are checked, so it counts the occasions for an ad and not the ads
  // shown.
  AnalyticsSender::AdsInterstitialEvent().Prompt(placement);
  AdManager::ShowInterstitialByCondition(std::move(done), placement);
}

int CountOfAdsPlayForDay() {
  // Read with a default of 0 and the range for saved counts, under the same key that the functions
  // here write through Preferences.
  return SaveLoader::Instance().GetInt(kCountForDayKey, 0, kSavedCount);
}
void ClearCountOfAdsPlayForDay() { Preferences::Instance().SetInt(kCountForDayKey, 0); }

bool IsSkippedRewardedVideoAds() {
  // The saved flag alone is not enough: a 1 left in the preferences has no effect outside a
  // developer build.
  return BuildSetting::IS_DEV() && Preferences::Instance().GetInt(kSkipKey) == 1;
}

void SetIsSkippedRewardedVideoAds(bool skipped) {
  Preferences::Instance().SetInt(kSkipKey, skipped ? 1 : 0);
}

void IncreaseWatchedAdsCount(const std::string& key) {
  // A reference into the stored entry, so the addition changes what Save writes next.
  int& count = WatchCounts::Instance().FindOrAdd(key).WatchedCount;
  count = SaturatingAdd(count, 1);
  WatchCounts::Instance().Save();
}

UserAdsState GetUserAdsState(const std::string& key) {
  return WatchCounts::Instance().FindOrAdd(key);
}

void RemoveUserAdsState(const std::string& key) {
  // The file is rewritten only if there was an entry to remove.
  if (WatchCounts::Instance().Remove(key)) WatchCounts::Instance().Save();
}

}  // namespace AdsHelper
