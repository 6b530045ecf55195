/*
 * Tests the invite button: how taps fill its bar, how the multiplier is shown, and when the hint
 * appears and goes.
 */
#include "world/bakery/bakery_mgr.h"
#include "world/benefits/benefit_mgr.h"
#include "world/world_test.h"

namespace {

class Invites : public WorldTest {
 protected:
  static size_t Guests() { return ManagerOf<BakeryMgr>(Bakery()).curCustomers.size(); }
};

TEST_F(Invites, AFullBarInvitesOneAndCarriesNothingOver) {
  Start();
  Play("tap InviteBtn 9\n expect-no Multiple");
  EXPECT_EQ(Guests(), 0u);
  Play("tap InviteBtn");
  EXPECT_EQ(Guests(), 1u);

  BenefitState& benefits = BenefitMgr::Instance()->benefitState;
  benefits.expertMultiInviteValue = 2;
  // A tap now counts 1 + 2 = 3. Four taps make 12 and invite one guest, the surplus 2 is dropped,
  // and the last three taps leave the bar at 9. The next tap adds 2.5 and fills it.
  Play("tap InviteBtn 7\n expect Multiple X3\n wait 1");
  EXPECT_EQ(Guests(), 2u);
  benefits.expertMultiInviteValue = 1.5f;
  Play("tap InviteBtn\n expect Multiple X2.5");
  EXPECT_EQ(Guests(), 3u);
}

TEST_F(Invites, TheMultiplierIsWrittenAsTheDeviceWritesDecimals) {
  Options().deviceLanguage = "vietnamese";
  Restart();
  Start();
  BenefitMgr::Instance()->benefitState.expertMultiInviteValue = 1.5f;
  Play("tap InviteBtn\n expect Multiple X2,5");
}

TEST_F(Invites, TheHintShowsBrieflyToAnIdlePlayer) {
  Start();
  Play(R"(
    tap InviteBtn
    wait 9.5
    expect-no InviteHint
    until InviteHint 6
    wait 2.3
    expect InviteHint
    wait 0.4
    expect-no InviteHint
    until InviteHint 15
    tap InviteBtn
    expect-no InviteHint
  )");
}

}  // namespace
