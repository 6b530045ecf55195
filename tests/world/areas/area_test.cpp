/*
 * Checks what a switch between areas does to the view, the canvases and the caller. A switch may
 * slide the camera, jump, or bring the area to the camera, depending on the area's move type, and
 * it may be overtaken by another. The fixture counts finished switches in one counter, and the
 * tests compare it with the time that has passed. The last tests cover the camera's zoom on a
 * customer and its fit to the screen.
 */
#include "characters/customers/customer.h"
#include "characters/customers/customer_mgr.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "world/areas/area_mgr.h"
#include "world/camera/camera_mgr.h"
#include "world/facilities/facility_mgr.h"
#include "world/world_test.h"

namespace {

class Areas : public WorldTest {
 protected:
  static Area& AreaOf(AreaType type) { return *AreaMgr::Instance()->GetArea(type); }
  static Vec2 ViewCentre() { return CameraMgr::Instance()->main->GetNode().Position(); }
  // Adds to the counter when the switch calls back, so a test can tell a switch that was asked for
  // from one that has ended.
  void SwitchTo(AreaType type) {
    AreaMgr::Instance()->SwitchArea(type, [this] { ++arrivals; });
  }

  int arrivals = 0;
};

TEST_F(Areas, ASwitchNamesItsTargetAtOnceAndArrivesLater) {
  Start();
  // The bakery is already in view, so this calls back at once, without a frame.
  SwitchTo(AreaType::bakery);
  EXPECT_EQ(arrivals, 1);

  SwitchTo(AreaType::garden);
  EXPECT_EQ(AreaMgr::Instance()->curAreaType, AreaType::garden);
  EXPECT_EQ(FacilityMgr::Instance()->curFacilityType, FacilityType::garden);
  // The slide ends between 0.4 s and 0.6 s. Until then the target is already current, but neither
  // area's canvas is shown.
  RunSeconds(0.4);
  EXPECT_EQ(arrivals, 1);
  Play("expect-no InviteBtn\n expect-no BakeryCanvas\n expect-no GardenCanvas");

  RunSeconds(0.2);
  EXPECT_EQ(arrivals, 2);
  EXPECT_EQ(ViewCentre(), AreaOf(AreaType::garden).initAreaPosition);
  Play("expect GardenCanvas");
}

TEST_F(Areas, AJumpIsFollowedByOneMoreJump) {
  Start();
  AreaOf(AreaType::garden).areaMoveType = AreaMoveType::immediately;
  // Only the garden is set to jump, yet the way back to the bakery jumps too.
  for (const AreaType target : {AreaType::garden, AreaType::bakery}) {
    SwitchTo(target);
    EXPECT_EQ(ViewCentre(), AreaOf(target).initAreaPosition);
    Step(2);
  }
  EXPECT_EQ(arrivals, 2);

  AreaOf(AreaType::garden).areaMoveType = AreaMoveType::moveToArea;
  SwitchTo(AreaType::garden);
  Step(2);
  // Still 2 after two frames: with the type changed, the same switch takes time again.
  EXPECT_EQ(arrivals, 2);
}

TEST_F(Areas, AnAreaThatSlidInSlidesBackUnderAStillCamera) {
  Start();
  Area& garden = AreaOf(AreaType::garden);
  // Here the area travels and the camera stays, so the garden ends at the view's centre and must
  // later return to its own place.
  garden.areaMoveType = AreaMoveType::moveToCamera;
  const Vec2 view = ViewCentre();

  SwitchTo(AreaType::garden);
  RunSeconds(0.6);
  EXPECT_EQ(garden.GetNode().Position(), view);
  SwitchTo(AreaType::bakery);
  RunSeconds(0.6);
  EXPECT_EQ(garden.GetNode().Position(), garden.initAreaPosition);
  EXPECT_EQ(ViewCentre(), view);
  EXPECT_EQ(arrivals, 2);
}

TEST_F(Areas, ASwitchThatIsOvertakenCallsBackButLeavesTheViewToTheNewerOne) {
  Start();
  SwitchTo(AreaType::garden);
  // Leaves the garden's slide unfinished when the next switch comes.
  RunSeconds(0.2);
  SwitchTo(AreaType::bakery_showcase);
  RunSeconds(0.6);
  // Both count: the overtaken switch calls back too, but its canvas does not show.
  EXPECT_EQ(arrivals, 2);
  Play("expect ShowcaseCanvas\n expect-no GardenCanvas");

  SwitchTo(AreaType::bakery);
  RunSeconds(0.2);
  AreaOf(AreaType::garden).areaMoveType = AreaMoveType::immediately;
  // A jump now overtakes a slide. The 0.6 s that follow would be enough for the old slide to pull
  // the view to the bakery, were it still running.
  SwitchTo(AreaType::garden);
  RunSeconds(0.6);
  EXPECT_EQ(ViewCentre(), AreaOf(AreaType::garden).initAreaPosition);
  Play("expect GardenCanvas\n expect-no InviteBtn\n expect-no ShowcaseArea");
}

TEST_F(Areas, AZoomOnACustomerReturnsToTheAreaInView) {
  Start();
  CameraMgr& camera = *CameraMgr::Instance();
  const float restSize = camera.main->orthographicSize;
  ASSERT_TRUE(Bakery().Invite({}));
  const Customer& customer = *CustomerMgr::Instance()->curCustomers.back();

  // The second pass matters most: from the garden, the reset must lead back there and not to the
  // bakery.
  for (const AreaType area : {AreaType::bakery, AreaType::garden}) {
    SwitchTo(area);
    RunSeconds(0.6);
    // Read before the zoom starts, as the view is to end where the customer stood at that moment.
    const Vec2 subject = customer.Position();
    camera.Zoom(customer);
    RunSeconds(0.6);
    EXPECT_EQ(ViewCentre(), subject);
    EXPECT_FLOAT_EQ(camera.main->orthographicSize, 5);

    camera.ResetZoom();
    RunSeconds(0.3);
    EXPECT_EQ(ViewCentre(), AreaOf(area).initAreaPosition);
    EXPECT_FLOAT_EQ(camera.main->orthographicSize, restSize);
  }
}

TEST_F(Areas, TheFieldFitsEveryScreenAlsoOnSlowFrames) {
  // Screen height and the width of world it should show: the field stays at 10.8 down to 1800 and
  // is wider at 1700.
  const std::pair<int, float> fieldWidths[] = {{2400, 10.8f}, {1800, 10.8f}, {1700, 14.4f}};
  for (const auto& [height, fieldWidth] : fieldWidths) {
    Options().screenHeight = height;
    Restart();
    Start();
    // Four long frames make 1.2 s, so the fit has to end properly even in coarse steps.
    for (int frame = 0; frame < 4; ++frame) Runtime::Current().Step(0.3f);
    CameraMgr& camera = *CameraMgr::Instance();
    EXPECT_NEAR(camera.GetWorldRect().width, fieldWidth, 0.1f) << height;

    // The rest state is only set once the fit has ended.
    camera.main->orthographicSize = 5;
    camera.ResetZoom();
    RunSeconds(0.3);
    EXPECT_NEAR(camera.GetWorldRect().width, fieldWidth, 0.1f) << height;
  }
}

}  // namespace
