// The settings that the ad layer needs. Without them it shows no ad and says nothing.

#include "data/shipped_data.h"
#include "framework/core/build_setting.h"
#include "framework/statics/remote_config.h"
#include "platform/device.h"

TEST_F(ShippedData, EveryKindOfDeviceHasItsAdUnits) {
  using enum platform::DeviceKind;
  for (const platform::DeviceKind kind : {desktop, android, ios}) {
    SCOPED_TRACE(static_cast<int>(kind));
    platform::Device::Instance().kind = kind;
    EXPECT_NE(BuildSetting::INTERSTITIAL_AD_ID(), "");
    EXPECT_NE(BuildSetting::BANNER_AD_ID(), "");
    EXPECT_NE(BuildSetting::REWARDED_AD_ID(), "");
  }
}

// A table's first element is taken for its header, so without one the first setting is lost.
TEST_F(ShippedData, TheRemoteConfigHasItsHeaderAndEveryPacingRow) {
  using namespace Quillbark::Statics;
  Helper::Init(std::make_unique<Parser>());
  Helper::Load(nullptr);
  const std::pair<const char*, const char*> forms[] = {{"IS_ON", "[0-9]+"},
                                                       {"IS_START_LV", "[0-9]+"},
                                                       {"IS_INTERVAL", "[0-9]+"},
                                                       {"IS_N_SECSHOW", "[0-9]+;[0-9]+"}};
  for (const auto& [key, form] : forms) {
    const RemoteConfig* row = DataBase::Get<RemoteConfig>(key);
    ASSERT_TRUE(row) << key;
    EXPECT_THAT(row->value, testing::MatchesRegex(form)) << key;
  }
}
