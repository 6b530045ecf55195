#pragma once

#include <string>

#include "engine/scene/scene_singleton.h"

class Label;

namespace Quillbark::Ads {

/// A developer's panel that calls the AdManager directly and lists its answers.
class AdTestUI : public SceneSingleton<AdTestUI> {
 public:
  /// Opens it over every scene, unless it is open.
  static void Create();

  void OnShowBanner();
  void OnHideBanner();
  void OnShowInterstitial();
  void OnShowRewardVideo();
  void OnClearLog();
  void OnClose();

  Label* logText = nullptr;

 private:
  void AddLog(const std::string& line);
  /// Says so in the log when ads are off.
  bool CheckEnabled();

  std::string log_;
};

}  // namespace Quillbark::Ads
