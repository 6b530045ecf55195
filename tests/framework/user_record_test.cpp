/*
 * Checks that a player's progress changes in memory, reaches the profile on Save and comes back
 * after a restart. Stored reads the file directly, past Install, so a test can tell a changed
 * value from a saved one.
 */
#include "engine/base/clocks.h"
#include "framework/core/extension_method.h"
#include "framework/core/file_save_util.h"
#include "framework/core/user.h"
#include "platform/profile.h"
#include "support/game_test.h"

namespace {

using Install = Quillbark::Core::User;

class UserRecordTest : public GameTest {
 protected:
  static constexpr const char* kFile = "VQBzAGUAcgBEAGEAdABhAA==";

  static Json Stored() {
    using Quillbark::Core::ExtensionMethod::DecodeFromBase64;
    return Json::Parse(DecodeFromBase64(platform::Profile::Instance().Read(kFile).value()).value())
        .value();
  }
};

TEST_F(UserRecordTest, ReplacesAnUnreadableFileAndSavesOnlyWhenAsked) {
  // Init reports the broken file and at once writes a fresh record over it.
  platform::Profile::Instance().Write(kFile, "not base64!");
  Install::Init();
  EXPECT_TRUE(TakeError("[FileSaveUtil - Load]"));
  EXPECT_EQ(Stored()["stage"], Json(1));
  EXPECT_EQ(Stored()["createTime"], Json("6/2/2025 10:00:00 AM"));

  Install::SetStage(4);
  Install::IncreaseSkinCnt(150, 2);
  EXPECT_EQ(Stored()["stage"], Json(1));
  Install::Save();
  Restart();
  EXPECT_EQ(Install::Stage(), 4);
  EXPECT_EQ(Install::GetSkinCnt(150), 2);

  // Nothing has changed since the restart, so this Save writes nothing; removing the file first
  // makes that visible.
  platform::Profile::Instance().Remove(kFile);
  Install::Save();
  EXPECT_FALSE(platform::Profile::Instance().Exists(kFile));
}

TEST_F(UserRecordTest, CoinsStopAtZeroAndDailyBannerCountsStartAgain) {
  struct : Trackable {
  } owner;
  // Starts at a value that SetCoin does not let through, so the 0 below must come from the event.
  int heard = -1;
  Install::OnChangedCoinEvent().Connect(owner, [&](int coin) { heard = coin; });
  Install::SetCoin(-5);
  EXPECT_EQ(heard, 0);

  Install::IncreaseBannerCount(3);
  Install::IncreaseBannerCount(3);
  EXPECT_EQ(Install::GetDailyBannerCount(3), 2);
  // A new day restarts the daily count at 1, while the total goes on to 3.
  DeviceClock::Set(DeviceClock::Now().AddDays(1));
  Install::IncreaseBannerCount(3);
  EXPECT_EQ(Install::GetDailyBannerCount(3), 1);
  EXPECT_EQ(Install::GetBannerCount(3), 3);
}

TEST_F(UserRecordTest, IdsOutsideTheStoredListsAreHarmless) {
  // The totals have three entries and the daily list one, so id 2 is inside the first and outside
  // the second, while -1 and 11 miss both.
  Quillbark::Core::FileSaveUtil::Save(
      "UserData", R"({"banner_total_cnt":[0,0,0],"banner_daily_cnt":[0]})", true, true);
  for (int id : {-1, 2, 11}) {
    Install::IncreaseBannerCount(id);
    EXPECT_EQ(Install::GetDailyBannerCount(id), 0) << id;
  }
  Install::IncreaseSkinCnt(-1, 1);
  Install::SetSkinFound(-1);
  EXPECT_EQ(Install::GetSkinCnt(-1), 0);
  EXPECT_FALSE(Install::IsSkinFound(-1));
}

}  // namespace
