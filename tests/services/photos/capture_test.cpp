/*
 * Plays the photo flow from a customer's offer to the paid, saved, shared or refused picture and
 * checks what it leaves in the purse, the quest count, the gallery, the camera and the screens.
 * Most tests invite a customer, open the viewfinder through the photo bubble and then press the
 * shutter, by script or by calling the capture canvas. A grab needs further steps to finish, and
 * some tests act in that gap. Gold and the quest count live in player singletons, so the helpers
 * read them afresh at every call.
 */
#include "characters/customers/cafe_test.h"
#include "characters/customers/customer_anim_mgr.h"
#include "core/player/user.h"
#include "core/player/user_main_quest_loader.h"
#include "core/player/user_menu_loader.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/camera.h"
#include "platform/files.h"
#include "platform/services/gallery.h"
#include "platform/services/permissions.h"
#include "services/photos/capture_mgr.h"
#include "services/photos/viewfinder.h"
#include "world/wealth/currency_catalogue.h"

namespace {

namespace fs = std::filesystem;

class CaptureTest : public CafeTest {
 protected:
  // The quest text is set before the start, so the game begins with quest_14 at a count of 0 and
  // PhotosCounted can be compared with plain numbers.
  void SetUp() override {
    Play(R"(set tc_umqs text [{"key":"quest_14","count":0,"clear":false}]
            furnish
            start-settled)");
  }

  static Customer& InviteAnyone() { return Invite(""); }
  // Needs a customer who can make the offer; the waits give the bubble and then the canvas time to
  // appear.
  void OpenViewfinder() { Play("offer-photo\nwait 0.3\ntap PhotoBubble\nwait 0.6"); }
  static int Gold() { return User::Instance().userData.gold; }
  static int PhotosCounted() {
    return UserMainQuestLoader::Instance().GetUserMainQuestState()->count;
  }
};

TEST_F(CaptureTest, ADoubleTapCountsAndPaysOnceAndTheSavedPictureShowsTheCustomer) {
  Customer& customer = InviteAnyone();
  OpenViewfinder();
  const int pay = UserMenuLoader::Instance().GetMaxPriceMenu();
  Play("expect Shutter/Reward +" + CurrencyLoader::ConvertPrice(pay));
  const int before = Gold();
  // Calling the handler twice, one step apart, leaves it to the canvas itself to turn the second
  // press down, without help from the button.
  CaptureMgr::Instance()->captureCanvas->OnClickedCapture();
  Step();
  CaptureMgr::Instance()->captureCanvas->OnClickedCapture();
  Play("until-tappable OkBtn\ntap SaveBtn\ntap OkBtn\nwait 0.3");
  EXPECT_EQ(Gold(), before + pay);
  EXPECT_EQ(PhotosCounted(), 1);

  // The same view again, with the customer gone from it.
  OpenViewfinder();
  customer.animMgr->body->SetActive(false);
  Play("tap CaptureBtn\nuntil-tappable OkBtn\ntap SaveBtn");

  // A directory is listed in no fixed order; the set sorts the paths. The two pixel checks below
  // compare symmetrically, so they hold whichever picture sorts first.
  std::set<fs::path> files(fs::directory_iterator(ProfileFolder() / "gallery/Hazelnut Loft"), {});
  ASSERT_EQ(files.size(), 2u);
  const Bitmap with = Bitmap::LoadPng(*files.begin()).value();
  const Bitmap without = Bitmap::LoadPng(*files.rbegin()).value();
  ASSERT_EQ(with.width, 1080);
  ASSERT_EQ(with.height, 1080);
  // The pixel near the middle must change with the customer gone, while the one near a corner must
  // not; otherwise a shifted view could pass for a missing customer.
  EXPECT_NE(with.At(540, 450), without.At(540, 450));
  EXPECT_EQ(with.At(20, 1060), without.At(20, 1060));
}

TEST_F(CaptureTest, ACustomerLeavingMidGrabClosesTheViewfinderAndTheNextPhotoStillWorks) {
  Customer& customer = InviteAnyone();
  const float size = Camera::Main()->orthographicSize;
  OpenViewfinder();
  EXPECT_FLOAT_EQ(Camera::Main()->orthographicSize, 5);
  CaptureMgr::Instance()->captureCanvas->OnClickedCapture();
  // No step runs between the press and the departure, so the customer goes while the grab is still
  // pending.
  customer.ForceLeave(ForceLeaveType::release_interior);
  Play("wait 0.3\nexpect-no CaptureCanvas\nexpect-no CapturePhotoCanvas\nexpect MainUICanvas");
  EXPECT_FLOAT_EQ(Camera::Main()->orthographicSize, size);

  // A second customer and a full grab show that the abandoned one left nothing behind that blocks
  // the next.
  InviteAnyone();
  OpenViewfinder();
  Play("tap CaptureBtn\nuntil CapturePhotoCanvas 1");
}

TEST_F(CaptureTest, AGrabIsBlackBeyondTheScreenAndOkLetsGoOfIt) {
  CaptureMgr& mgr = *CaptureMgr::Instance();
  Photo photo;
  mgr.CaptureScreenShot([&](CallbackResult, Photo grabbed) { photo = std::move(grabbed); }, 200,
                        100, -100, 900);
  Step(2);
  ASSERT_TRUE(photo);
  ASSERT_EQ(photo->width, 200);
  // The area starts 100 pixels left of the screen, so columns 0 to 99 of the 200 lie outside it
  // and column 100 is the first with a picture.
  EXPECT_EQ(photo->At(99, 50), Color::Black());
  EXPECT_NE(photo->At(100, 50), Color::Black());

  // The weak pointer watches without owning. The photo is then moved away, so the bitmap lives on
  // only while the photo screen's side holds it.
  const std::weak_ptr<const Bitmap> kept = photo;
  mgr.StartPhoto(std::move(photo), nullptr);
  Play("until-tappable OkBtn");
  EXPECT_FALSE(kept.expired());
  Play("tap OkBtn");
  EXPECT_TRUE(kept.expired());
}

TEST_F(CaptureTest, AnIdleViewfinderClosesWhenItsCustomerGetsUp) {
  const Vec2 home = Camera::Main()->GetNode().Position();
  InviteAnyone();
  OpenViewfinder();
  Play("until-no CaptureCanvas 120\nwait 0.3\nexpect MainUICanvas\nexpect-no PhotoBubble");
  EXPECT_EQ(Camera::Main()->GetNode().Position(), home);
}

TEST_F(CaptureTest, ARefusedPermissionPaysNothingButCountsForTheQuest) {
  auto& permissions = platform::Permissions::Instance();
  permissions.scriptedMissing = {CaptureMgr::kStoragePermission};
  permissions.scriptedRefusal = true;
  InviteAnyone();
  OpenViewfinder();
  const int before = Gold();
  Play(R"(tap CaptureBtn
          until-no CaptureCanvas 1
          expect Toast "The photo could not be taken."
          expect MainUICanvas)");
  EXPECT_EQ(Gold(), before);
  EXPECT_EQ(PhotosCounted(), 1);
  EXPECT_EQ(Events("permissions", "app_settings").size(), 1u);

  // The permission is still listed as missing; this time the request for it is granted.
  permissions.scriptedRefusal = false;
  OpenViewfinder();
  Play("tap CaptureBtn\nuntil CapturePhotoCanvas 1");
}

TEST_F(CaptureTest, FoldersThatCannotBeWrittenAreReportedAsFailures) {
  // A plain file with the folder's name keeps the folder from being created, so both saving and
  // sharing fail.
  ASSERT_TRUE(platform::WriteFile(ProfileFolder() / "gallery", "a file in the way"));
  ASSERT_TRUE(platform::WriteFile(ProfileFolder() / "outbox", "a file in the way"));
  InviteAnyone();
  OpenViewfinder();
  Play(R"(tap CaptureBtn
          until-tappable OkBtn
          tap SaveBtn
          wait 0.1
          expect Toast "The photo could not be saved."
          tap Share_twitter
          until-tappable YesBtn
          tap YesBtn
          wait 0.1
          expect Toast "The photo was not shared."
          expect Share_twitter/Badge)");
  EXPECT_TRUE(Events("gallery", "saved").empty());
}

TEST_F(CaptureTest, AutoplayMeetsAnOfferByChanceAndTakesTheQuestsPhoto) {
  const UserMainQuestState& quest = *UserMainQuestLoader::Instance().GetUserMainQuestState();
  // Offers come by chance, so up to ten rounds are played, ending at the first photo that counts.
  for (int minute = 0; minute < 10 && quest.count == 0; ++minute) Play("autoplay 60");
  EXPECT_GT(quest.count, 0);
}

TEST_F(CaptureTest, ADamagedTimeOfTheLastShareRewardCountsAsNone) {
  // Month 13, day 45 and hour 25 cannot be read as a time. The damage is logged as an error, which
  // the script has to allow beforehand.
  Play("allow-errors\nset instagram_reward_time text 13/45/2025 25:00:00");
  InviteAnyone();
  OpenViewfinder();
  const int before = User::Instance().userData.crystal;
  Play(R"(tap CaptureBtn
          until-tappable OkBtn
          expect Share_instagram/Badge
          tap Share_instagram
          until-tappable YesBtn
          tap YesBtn
          wait 0.1
          expect-no Share_instagram/Badge
          expect-key-has instagram_reward_time 06/02/2025)");
  EXPECT_EQ(User::Instance().userData.crystal, before + 5);
  EXPECT_EQ(CountLogged("instagram_reward_time is damaged"), 1);
}

}  // namespace
