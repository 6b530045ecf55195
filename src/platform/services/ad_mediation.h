#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/base/named_enum.h"
#include "engine/scene/singleton.h"

namespace platform {

NAMED_ENUM(AdFormat, interstitial, rewarded, banner);
NAMED_ENUM(BannerPlace, top_center, bottom_center);
/// How ads end: as the player decides, watched, closed early, not displayed, or never loaded.
NAMED_ENUM(AdOutcome, player, reward, close, fail, none);

/// Which ad an event is about.
struct AdInfo {
  std::string networkName;
  std::string adUnitId;
  std::string placement;
  std::string networkPlacement;
  double revenue = 0;  ///< US dollars.
};

/// Why an ad did not load or show.
struct AdError {
  static constexpr int kBusy = 508;
  static constexpr int kNoFill = 509;
  static constexpr int kNotDisplayed = 510;

  int code = 0;
  std::string message;
};

/// What the ad network says that a finished video is worth.
struct AdReward {
  std::string label;
  int amount = 0;
};

/// What the mediation tells about the ads of one format.
struct AdCallbacks {
  Callback<const AdInfo&> loaded;
  Callback<const AdInfo&, const AdError&> loadFailed;
  Callback<const AdInfo&> displayed;
  Callback<const AdInfo&, const AdError&> displayFailed;
  Callback<const AdInfo&> clicked;
  Callback<const AdInfo&, const AdReward&> rewardReceived;
  Callback<const AdInfo&> hidden;
  Callback<const AdInfo&> revenuePaid;
};

/// The ad mediation. Its only ad is the game's own card, which earns nothing; banners go to the
/// journal alone. Every callback comes between frames.
class AdMediation : public Singleton<AdMediation> {
 public:
  static constexpr const char* kService = "ads";

  /// The key is not kept, so it cannot reach the journal.
  void SetSdkKey(const std::string&) {}
  void Start(Action onStarted);
  void ShowMediationDebugger();

  AdCallbacks& Callbacks(AdFormat format) { return callbacks_[format]; }

  void Load(AdFormat format, const std::string& adUnitId);
  bool IsReady(AdFormat format, const std::string& adUnitId) const;
  /// Uses up the loaded ad, whether or not it can be displayed.
  void Show(AdFormat format, const std::string& adUnitId, const std::string& placement);

  void CreateBanner(const std::string& adUnitId, BannerPlace place);
  void SetBannerBackground(const std::string& adUnitId, const std::string& color);
  void ShowBanner(const std::string& adUnitId);
  void HideBanner(const std::string& adUnitId);
  void DestroyBanner(const std::string& adUnitId);

  bool verboseLogging = false;
  bool hasUserConsent = false;
  bool isAgeRestrictedUser = true;
  bool doNotSell = true;

  /// Covers the screen with an ad, and answers whether it was watched to its end. The game gives
  /// it; without one no ad can be displayed.
  Callback<Callback<bool>> presenter;
  /// Any outcome but `player` ends an ad at once, unseen. For tests.
  AdOutcome scriptedOutcome = AdOutcome::player;

 private:
  using Unit = std::pair<AdFormat, std::string>;

  void FinishLoad(const Unit& unit);
  void Display(AdFormat format, const AdInfo& info);
  void FailDisplay(AdFormat format, const AdInfo& info, const AdError& error);
  void Close(AdFormat format, const AdInfo& info, bool watched);
  void RecordBanner(const char* event, const std::string& adUnitId);

  std::map<AdFormat, AdCallbacks> callbacks_;
  std::set<Unit> loading_;
  std::set<Unit> loaded_;
  bool displaying_ = false;
};

}  // namespace platform
