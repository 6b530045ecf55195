/*
 * Serves the build's settings from one record, read from its resource when the first getter needs
 * it. The getters return references into that record, so they copy nothing. Ad unit ids come in
 * pairs, and the device kind picks one at each call.
 */
#include "framework/core/build_setting.h"

#include "framework/core/settings_asset.h"
#include "platform/device.h"

namespace Quillbark::BuildTools {
namespace {

struct Asset : Singleton<Asset> {
  // The result is not needed: after a failed load the fields keep their defaults. Empty strings
  // then leave attribution unstarted, and the empty logo makes the boot screen show the studio's
  // alone.
  Asset() { Core::LoadSettingsAsset("Quillbark/BuildSetting", *this); }

  bool _dev = false;
  std::string _code, _productName, _version;
  std::string _adjust, _adjust_secret;
  std::string _slack, _slack_token, _slack_host;
  std::string _adSdkKey;
  std::string _interstitial_aos, _interstitial_ios;
  std::string _banner_aos, _banner_ios;
  std::string _rewardedVideo_aos, _rewardedVideo_ios;
  Sprite _partnerLogo;

  // Names the fields that are read, so a new setting must be added here as well as above.
  RECORD_FIELDS(_dev, _code, _productName, _version, _adjust, _adjust_secret, _slack, _slack_token,
                _slack_host, _adSdkKey, _interstitial_aos, _interstitial_ios, _banner_aos,
                _banner_ios, _rewardedVideo_aos, _rewardedVideo_ios, _partnerLogo);
};

// Every kind of device but Android gets the second field, so the order of the two arguments
// matters.
const std::string& ForThisDevice(std::string Asset::*android, std::string Asset::*other) {
  const bool onAndroid = platform::Device::Instance().kind == platform::DeviceKind::android;
  return Asset::Instance().*(onAndroid ? android : other);
}

}  // namespace

bool BuildSetting::IS_DEV() {
  // Either source is enough, so a false in the file cannot switch off a developer launch.
  return Runtime::Current().Options().developer || Asset::Instance()._dev;
}

const std::string& BuildSetting::CODE() { return Asset::Instance()._code; }
const std::string& BuildSetting::PRODUCT_NAME() { return Asset::Instance()._productName; }
const std::string& BuildSetting::VERSION() { return Asset::Instance()._version; }
const std::string& BuildSetting::ADJUST_KEY() { return Asset::Instance()._adjust; }
const std::string& BuildSetting::ADJUST_SECRET() { return Asset::Instance()._adjust_secret; }
const std::string& BuildSetting::SLACK() { return Asset::Instance()._slack; }
const std::string& BuildSetting::SLACK_TOKEN() { return Asset::Instance()._slack_token; }
const std::string& BuildSetting::SLACK_HOST() { return Asset::Instance()._slack_host; }
const std::string& BuildSetting::AD_SDK_KEY() { return Asset::Instance()._adSdkKey; }
const Sprite& BuildSetting::PartnerLogo() { return Asset::Instance()._partnerLogo; }

const std::string& BuildSetting::INTERSTITIAL_AD_ID() {
  return ForThisDevice(&Asset::_interstitial_aos, &Asset::_interstitial_ios);
}

const std::string& BuildSetting::BANNER_AD_ID() {
  return ForThisDevice(&Asset::_banner_aos, &Asset::_banner_ios);
}

const std::string& BuildSetting::REWARDED_AD_ID() {
  return ForThisDevice(&Asset::_rewardedVideo_aos, &Asset::_rewardedVideo_ios);
}

}  // namespace Quillbark::BuildTools
