/*
 * Checks the notification, analytics and HTTP services through the running game. Notifications and
 * timers follow the game's clock, which the tests move with Play and RunSeconds. HTTP runs against
 * a real server on the loopback interface, so it needs real time as well as game steps.
 */
#include <gmock/gmock.h>

#include <thread>

#include "platform/profile.h"
#include "platform/services/game_analytics.h"
#include "platform/services/http.h"
#include "platform/services/notifications.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace platform {
namespace {

using testing::HasSubstr;

class NotificationsTest : public GameTest {
 protected:
  static int Schedule(const std::string& title, const char* time) {
    return Notifications::Instance().Send(
        {title, "text", "icon", *DateTime::Parse(time), "{\"a\"}"}, "tips");
  }

  // Reads the titles from the recorded delivery events, in order, so deliveries from before a
  // Restart are included.
  std::vector<Parameter::Value> Delivered() const {
    std::vector<Parameter::Value> titles;
    for (const auto& entry : Events(Notifications::kService, "delivered")) {
      titles.push_back(*entry.Find("title"));
    }
    return titles;
  }
};

// One notification falls due while the game is closed, one while it runs, and one is cancelled.
// Each of the first two must be delivered once, even across a second restart.
TEST_F(NotificationsTest, SurviveARestartAndAreDeliveredOnceWhenDue) {
  Schedule("later", "06/02/2025 12:00:00");
  Schedule("while closed", "06/02/2025 11:00:00");
  const int cancelled = Schedule("cancelled", "06/02/2025 10:30:00");
  Notifications::Instance().CancelScheduled(cancelled);

  Restart();
  // Two seconds before noon: the 11:00 notification is overdue, and the 12:00 one comes due
  // between the two RunSeconds calls and their checks.
  Play("clock 06/02/2025 11:59:58");
  Notifications& service = Notifications::Instance();
  std::vector<std::string> received;
  service.received.Connect(service, [&](const NotificationIntent& intent) {
    received.push_back(intent.notification.intentData);
  });
  RunSeconds(1);
  EXPECT_THAT(Delivered(), testing::ElementsAre("while closed"));
  RunSeconds(2);
  // Two were delivered, but the handler, connected after the clock was moved, hears of one.
  EXPECT_THAT(received, testing::ElementsAre("{\"a\"}"));

  Restart();
  // The cancelled notification had the highest number so far. Numbers must go on rising after a
  // restart and not be used again.
  EXPECT_GT(Schedule("new", "06/03/2025 10:00:00"), cancelled);
  EXPECT_THAT(Delivered(), testing::ElementsAre("while closed", "later"));
}

TEST_F(NotificationsTest, ADamagedFileIsDropped) {
  // The JSON breaks off in the middle of an entry; the service then starts with an empty schedule.
  Profile::Instance().Write("notifications.json", R"({"scheduled":[{"id":)");
  EXPECT_TRUE(Notifications::Instance().Scheduled().empty());
}

using GameAnalyticsTest = GameTest;

TEST_F(GameAnalyticsTest, ATimerLeavesOutItsPauses) {
  GameAnalytics& analytics = GameAnalytics::Instance();
  analytics.StartTimer("ad");
  RunSeconds(2);
  analytics.PauseTimer("ad");
  RunSeconds(5);
  analytics.ResumeTimer("ad");
  RunSeconds(1.5);
  // 2 + 1.5 seconds ran and the 5 paused ones are left out; 3.5 is cut to 3. Stopping ends the
  // timer, so a second stop gives 0.
  EXPECT_EQ(analytics.StopTimer("ad"), 3);
  EXPECT_EQ(analytics.StopTimer("ad"), 0);
}

class HttpTest : public GameTest {
 protected:
  // Sends a form and steps the game until the answer arrives. The callback writes to a local
  // variable, so this must not return while the request is busy.
  HttpResponse Post(const std::string& url, const std::vector<FormField>& fields = {}) {
    std::optional<HttpResponse> response;
    Http::Instance().PostForm(url, fields, [&](const HttpResponse& got) { response = got; });
    EXPECT_FALSE(response) << "answered inside the call";
    while (Http::Instance().IsBusy()) {
      Step();
      // Steps alone pass no real time, which the network needs.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return response.value();
  }
};

TEST_F(HttpTest, PostsFormsAndFiles) {
  const LoopbackServer server("fine");
  const HttpResponse response = Post(server.Url() + "/form", {{"z", "a&b=빵"}, {"a", ""}});
  EXPECT_TRUE(response.Succeeded());
  EXPECT_EQ(response.text, "fine");

  // Five bytes with a zero among them, so the length is given. The body must carry them unchanged.
  const std::string bytes("PNG\0\xff", 5);
  Post(server.Url() + "/upload", {{"token", "t"}, {"file", bytes, "shot.png", "image/png"}});
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].path, "/form");
  // Fields keep their order, separators inside a value are escaped, and an empty value is still
  // sent.
  EXPECT_EQ(requests[0].body, "z=a%26b%3D%EB%B9%B5&a=");
  EXPECT_THAT(requests[1].headers, HasSubstr("multipart/form-data"));
  EXPECT_THAT(requests[1].body, HasSubstr("name=\"file\"; filename=\"shot.png\"\r\n"
                                          "Content-Type: image/png\r\n\r\n" +
                                          bytes + "\r\n"));
}

TEST_F(HttpTest, FailuresAreAnswersToo) {
  std::string closedPort;
  {
    const LoopbackServer server("busy", 503);
    closedPort = server.Url();
    EXPECT_EQ(Post(server.Url()).error, "HTTP status 503");
  }
  // The server is gone by now, so nothing listens on its port.
  EXPECT_FALSE(Post(closedPort).Succeeded());
  // Plain http works for the loopback server above but is refused for other hosts.
  EXPECT_EQ(Post("http://example.invalid/").error, "Unsupported protocol");
  EXPECT_EQ(Post("file:///etc/hostname").error, "Unsupported protocol");
}

}  // namespace
}  // namespace platform
