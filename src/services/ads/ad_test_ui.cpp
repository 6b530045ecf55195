/*
 * Runs the buttons of an ad test panel. Each ad handler logs the call it is about to make, and the
 * two full-screen ones stop with a log line when ads are off or no ad is ready. The answer to a
 * shown ad is logged later, from its callback. All text goes through one growing string, which is
 * set whole on the label.
 */
#include "services/ads/ad_test_ui.h"

#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "framework/ads/ad_manager.h"

namespace Quillbark::Ads {

void AdTestUI::OnShowBanner() {
  AddLog("AdManager.ShowBanner");
  // Used here only for its log line: the banner call follows either way.
  CheckEnabled();
  AdManager::ShowBanner();
}

void AdTestUI::OnHideBanner() {
  AddLog("AdManager.HideBanner");
  AdManager::HideBanner();
}

void AdTestUI::OnShowInterstitial() {
  AddLog("AdManager.ShowInterstitial");
  if (!CheckEnabled()) return;
  if (!AdManager::IsInterstitialReady()) return AddLog("Interstitial is not ready");
  AdManager::ShowInterstitial(Callback<bool>(*this, [this](bool shown) {
    AddLog(fmt::format("AdManager.ShowInterstitial.onComplete : {}", shown ? "True" : "False"));
  }));
}

void AdTestUI::OnShowRewardVideo() {
  AddLog("AdManager.ShowRewardedVideo");
  if (!CheckEnabled()) return;
  if (!AdManager::IsRewardedAdReady()) return AddLog("RewardedVideo is not ready");
  AdManager::ShowRewardedVideo(Callback<AdCode>(*this, [this](AdCode code) {
    AddLog(fmt::format("AdManager.ShowRewardedVideo.onComplete : {}", code));
  }));
}

void AdTestUI::OnClearLog() {
  log_.clear();
  logText->SetText(log_);
}

void AdTestUI::OnClose() { GetNode().Destroy(); }

void AdTestUI::AddLog(const std::string& line) {
  // The break comes first, so the text opens with an empty line.
  log_ += "\n" + line;
  logText->SetText(log_);
}

bool AdTestUI::CheckEnabled() {
  if (!AdManager::Enable()) AddLog("AdManager is disabled");
  return AdManager::Enable();
}

}  // namespace Quillbark::Ads
