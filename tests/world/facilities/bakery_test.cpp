/*
 * Checks how customers come to the bakery: by invitation, by a timer, and in a group of ten at the
 * first start of a day. The tests set up saved values, the clock or replaced settings first,
 * because the start is what reads them, and then let simulated time pass. Results are read from
 * the manager behind Bakery() and from the screen through Play.
 */
#include "characters/customers/customer.h"
#include "core/player/user_daily_quest_loader.h"
#include "world/bakery/bakery_mgr.h"
#include "world/world_test.h"

namespace {

class BakeryVisits : public WorldTest {
 protected:
  static BakeryMgr& Mgr() { return ManagerOf<BakeryMgr>(Bakery()); }
};

TEST_F(BakeryVisits, TheLineIsCountedLimitedAndMovesUp) {
  Start();
  // The bakery has one seat at first, so one of the 21 goes there and the other 20 fill the line
  // to its limit.
  for (int i = 0; i < 21; ++i) ASSERT_TRUE(Bakery().Invite({}));
  Play("expect WaitingCount 20\n expect-no Toast");
  EXPECT_FALSE(Bakery().Invite({}));
  EXPECT_EQ(Mgr().curCustomers.size(), 21u);
  Play("expect Toast");

  RunSeconds(5);
  // This is a copy, since the manager's own list moves up while line[0] to line[2] must go on
  // naming the same customers.
  const auto line = Mgr().waitCusList;
  const float head = line[0]->Position().x;
  line[0]->ForceLeave(ForceLeaveType::rude_smell);
  Play("expect WaitingCount 19\n wait 2");
  EXPECT_NEAR(line[1]->Position().x, head, 0.35f);

  // When the seat falls to line[1], the next customer becomes the head.
  ASSERT_TRUE(RunUntil([&] { return line[1]->takePlace != nullptr; }));
  EXPECT_EQ(Mgr().waitCusList.front(), line[2]);
}

TEST_F(BakeryVisits, TheTimerBringsCustomersUnasked) {
  Start();
  RunSeconds(14);
  EXPECT_TRUE(Mgr().curCustomers.empty());
  EXPECT_TRUE(RunUntil([] { return !Mgr().curCustomers.empty(); }, 35));
}

// Each of them counts for the daily invite quest, also the first, which is asked for while the
// game is starting.
TEST_F(BakeryVisits, TenComeUnaskedOnceADayFromTheThirdDay) {
  // The columns are the clock, the customers who come, and the invites counted that day. The rows
  // share one save: the evening start brings nobody but still reads 10, and the next morning reads
  // 10 again, not 20.
  const std::tuple<const char*, size_t, int> starts[] = {{"06/02/2025 10:00:00", 0, 0},
                                                         {"06/03/2025 10:00:00", 0, 0},
                                                         {"06/04/2025 10:00:00", 10, 10},
                                                         {"06/04/2025 18:00:00", 0, 10},
                                                         {"06/05/2025 08:00:00", 10, 10}};
  for (const auto& [time, expected, invitedToday] : starts) {
    Restart();
    // The clock is set between Restart and Start so that the start already sees the new date.
    Play(fmt::format("clock {}", time));
    Start();
    RunSeconds(6);
    EXPECT_EQ(Mgr().curCustomers.size(), expected) << time;
    const UserDailyQuestState* daily =
        UserDailyQuestLoader::Instance().GetUserDailyQuestState(QuestMissionType::accum_invite);
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(daily->count, invitedToday) << time;
  }
}

TEST_F(BakeryVisits, ADamagedTimeOfTheLastWelcomeBackCountsAsNone) {
  // There is no month 13 and no hour 25, so the text cannot be read as a time.
  Play(R"(allow-errors
          set tc_ret int 5
          set INIT_AUTO_BAKERY_INVITE_TIME_IDX text 13/45/2025 25:00:00)");
  Start();
  RunSeconds(6);
  EXPECT_EQ(Mgr().curCustomers.size(), 10u);
  EXPECT_EQ(CountLogged("INIT_AUTO_BAKERY_INVITE_TIME_IDX is damaged"), 1);
  Play("expect-key-has INIT_AUTO_BAKERY_INVITE_TIME_IDX 06/02/2025");
}

TEST_F(BakeryVisits, WithoutItsRowNoCustomerComesAndTheLogSaysWhy) {
  Options().replacedResources["Setting/FacilitySetting"] = R"({"facilityInfos": [
    {"facilityType": "garden", "visitChace": 10, "visitCheckSec": 15, "inviteTouchCount": 10,
     "maxWaitingCount": 20, "currency": "gold", "value": "50000", "thum": "icons/garden"}],
    "placeThums": {}})";
  // The settings are replaced before this restart so that the new game loads them.
  Restart();
  Play("allow-errors\n start-settled");
  EXPECT_EQ(CountLogged("no bakery row"), 1);
  EXPECT_FALSE(Bakery().Invite({}));
  RunSeconds(40);
  EXPECT_TRUE(Mgr().curCustomers.empty());
  Play("expect InviteBtn");
}

}  // namespace
