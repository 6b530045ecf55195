/*
 * Tests the application around the game: boot timing, splash and loader scenes, tracking consent,
 * return from the background and error reports. Scene tests register small scenes of their own and
 * load them by index. Report tests start a real HTTP server on this machine, write its address
 * into the build settings through Build() and inspect the requests it received. Because those
 * posts run in real time while the game runs in steps, FinishPosts() has to bring the two
 * together.
 */
#include "framework/core/app.h"

#include <thread>

#include "core/boot/boot_loader.h"
#include "engine/base/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "framework/boot/loader.h"
#include "framework/core/build_setting.h"
#include "platform/device.h"
#include "platform/services/game_analytics.h"
#include "platform/services/http.h"
#include "support/game_test.h"
#include "support/loopback_server.h"
#include "ui_kit/kit.h"

namespace {

using Quillbark::Core::App;

class AppTest : public GameTest {
 protected:
  // Starts from the existing settings and overwrites the named keys, so the others keep their
  // values. The restart at the end means that objects fetched earlier must be fetched again.
  void Build(const Json::Object& changes) {
    Json settings = *Resources::LoadJson("Quillbark/BuildSetting");
    for (const auto& [name, value] : changes) settings.Set(name, value);
    Options().replacedResources["Quillbark/BuildSetting"] = settings.Dump();
    Restart();
  }

  /// Launches a build that reports to `server`, logs one fault many times, and lets the posts end.
  void ReportTo(const LoopbackServer& server, bool developer = true) {
    Options().screenHeight = 1440;
    Build({{"_dev", developer},
           {"_slack_host", server.Url()},
           {"_slack", "bugs"},
           {"_slack_token", "hush"}});
    Play("launch\nwait 0.2");
    // A warning must not be posted; if it were, the exact request counts in the tests would be too
    // high.
    Log::Warning("Only a warning");
    for (int i = 0; i < 3; ++i) {
      Log::Error("Burnt");
      // A failed ASSERT leaves this helper only, and the calling test goes on with its own checks.
      ASSERT_TRUE(TakeError("Burnt"));
    }
    // The upload needs the thread id from the answer to the message, so that answer is awaited
    // first. The time run afterwards lets the screenshot follow, and the second call waits for its
    // upload.
    FinishPosts();
    RunSeconds(2.2);
    FinishPosts();
  }

  // Steps let the game handle finished posts, while the short sleep gives the network real time to
  // complete them.
  void FinishPosts() {
    while (platform::Http::Instance().IsBusy()) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
};

TEST_F(AppTest, TheBootWaitsForAnInterstitialButNoLongerThanItsBar) {
  // Each limit is tested from both sides. For 3 seconds, the title is still waiting at 2.9, and
  // the start prompt must appear within the next 0.4.
  for (const auto& [ads, seconds] : {std::pair("player", 3.0), std::pair("none", 7.0)}) {
    Restart();
    Play(fmt::format("ads {}\nlaunch\nwait {}", ads, seconds - 0.1));
    EXPECT_EQ(Scenes::CurrentName(), "Title") << ads;
    EXPECT_FALSE(Quillbark::Game::Loader::IsDone()) << ads;
    Play("until TouchToStart 0.4");
  }
}

TEST_F(AppTest, TheReadyMadeLoaderShowsThePartnerAndLoadsTheNextScene) {
  Build({{"_partnerLogo", "story/logo"}});
  // Registration order matters: Load(0) opens Boot, which is registered first, and the loader then
  // moves on to Next.
  Scenes::Register("Boot", [](Node& scene) {
    scene.AddChild("App").Add<App>();
    Node& canvas = kit::Overlay(scene, "Loader", kit::Layer::loading);
    auto& loader = canvas.Add<Quillbark::Core::Loader>();
    loader._logoQuillbarkOnly._canvasGroup = &kit::Box(canvas, "Alone").Add<CanvasGroup>();
    loader._logoWithParnter._canvasGroup = &kit::Box(canvas, "Together").Add<CanvasGroup>();
    loader._logoWithParnter._partner._mainLogo = &kit::Picture(canvas, "Partner", kit::Square(1));
    loader._loadingMessage = &kit::Picture(canvas, "Message", kit::Square(1));
    loader._bar = &kit::Box(canvas, "Bar", kit::Size(300, 20));
    loader._loadingGauge = &RectTransform::Of(*loader._bar);
  });
  Scenes::Register("Next", nullptr);
  Scenes::Load(0);
  Step(10);
  // A partner logo is set, so the layout with the single logo must stay hidden.
  EXPECT_FALSE(Scenes::Top().Find("Alone")->IsShown());
  EXPECT_EQ(Scenes::Top().Find("Partner")->Get<Image>()->GetSprite(), Sprite("story/logo"));
  ASSERT_TRUE(RunUntil(Quillbark::Core::Loader::IsDone, 3.2));
  EXPECT_EQ(Scenes::CurrentName(), "Next");
}

TEST_F(AppTest, TheSplashFadesToTheTitleAndAKeptObjectOutlivesIt) {
  // Filled in when the scene is built. The image goes away with the splash scene, so its colour is
  // read only while Splash is still current.
  Image* veil = nullptr;
  Scenes::Register("Splash", [&veil](Node& scene) {
    scene.AddChild("Kept").Add<Quillbark::Core::DontDestory>();
    Node& canvas = kit::Overlay(scene, "Splash", kit::Layer::loading);
    veil = &kit::Box(canvas, "Veil").Add<Image>(kit::kCream);
    canvas.Add<Quillbark::Core::SplashMgr>().fadeImage = veil;
  });
  Scenes::Register("Title", nullptr);
  Scenes::Load(0);
  // The three waits add up: at 0.75 seconds the veil is untouched, at 1.15 it is more than half
  // faded but Splash remains, and at 1.35 Title has taken over.
  RunSeconds(0.75);
  EXPECT_EQ(veil->color, kit::kCream);
  RunSeconds(0.4);
  ASSERT_EQ(Scenes::CurrentName(), "Splash");
  EXPECT_LT(veil->color.r, kit::kCream.r / 2);
  RunSeconds(0.2);
  EXPECT_EQ(Scenes::CurrentName(), "Title");
  EXPECT_TRUE(Scenes::Top().Find("Kept"));
  EXPECT_FALSE(Scenes::Top().Find("Veil"));
}

TEST_F(AppTest, TheTitleAsksForTrackingConsentOnlyWhereTheSystemWantsIt) {
  Play("launch\nuntil TouchToStart");
  EXPECT_TRUE(Events("game_analytics", "request_tracking").empty());
  // Taken as the yardstick for one run, so the test doesn't depend on how often a run initialises
  // the service.
  const size_t startsInARun = Events("game_analytics", "initialize").size();

  Restart();
  platform::Device::Instance().kind = platform::DeviceKind::ios;
  platform::GameAnalytics::Instance().scriptedConsent = platform::TrackingConsent::denied;
  Play("launch\nuntil TouchToStart");
  EXPECT_EQ(Events("game_analytics", "request_tracking").size(), 1u);
  // The total over both runs is exactly double, so refused consent doesn't stop the service from
  // starting.
  EXPECT_EQ(Events("game_analytics", "initialize").size(), 2 * startsInARun);
}

TEST_F(AppTest, OnlyALongerAbsenceCountsAsAReturn) {
  // The launch accounts for the one activation; 4 seconds away add nothing, while the 600 seconds
  // below add a second.
  Play("launch\nwait 1\npause\nskip 4\nresume");
  EXPECT_EQ(Events("social", "activate_app").size(), 1u);
  Play("pause\nskip 600\nresume");
  EXPECT_EQ(Events("social", "activate_app").size(), 2u);
  EXPECT_TRUE(Events("app_analytics", "ad_interstitial").empty());
}

TEST_F(AppTest, AnErrorIsPostedOnceAndItsScreenshotFollowsInTheThread) {
  // The "ts" value must come back as thread_ts in the upload. The echoed token checks that a
  // server's answer can't carry the secret into the log.
  const LoopbackServer server(R"({"ok":true,"ts":"17.5","echo":"hush"})");
  ReportTo(server);
  const auto requests = server.Requests();
  // Three equal errors lead to one message and one screenshot, hence 2.
  ASSERT_EQ(requests.size(), 2u);

  // Each search starts where the previous part was found, so the parts must appear in this order,
  // with any text between them.
  const auto expectInOrder = [](const std::string& body, std::initializer_list<const char*> parts) {
    size_t at = 0;
    for (const char* part : parts) ASSERT_NE(at = body.find(part, at), std::string::npos) << part;
  };
  EXPECT_EQ(requests[0].path, "/api/chat.postMessage");
  expectInOrder(requests[0].body, {"token=hush&channel=bugs&text=Exception", "aos", "v1.0.0",
                                   "&attachments=", "ff5040", "Burnt", "50ff40", "app_test.cpp",
                                   "5040ff", "&icon_emoji=%3Ahazelnut_loft%3A&username=Hazelnut"});
  EXPECT_EQ(requests[1].path, "/api/files.upload");
  expectInOrder(requests[1].body,
                {"token", "hush", "thread_ts", "17.5", "channels", "bugs", "icon_emoji", "username",
                 "screenshot.png", "image/png", "\x89PNG"});
  EXPECT_EQ(CountLogged("hush"), 0);
}

TEST_F(AppTest, ARefusedReportGetsNoScreenshot) {
  // A refusal, a text that isn't JSON and an empty body must all end the report after the message,
  // as none supplies a thread to attach to.
  for (const char* answer : {R"({"ok":false})", "<html>", ""}) {
    const LoopbackServer server(answer);
    ReportTo(server);
    EXPECT_EQ(server.Requests().size(), 1u) << answer;
  }
}

TEST_F(AppTest, AReleaseBuildTellsOnlyTheCrashLog) {
  const LoopbackServer server("");
  ReportTo(server, false);
  EXPECT_TRUE(server.Requests().empty());
  // Here repeats aren't merged: the three errors give three entries.
  EXPECT_EQ(Events("crash_log", "log").size(), 3u);
}

TEST_F(AppTest, AMistypedSecretIsNotQuotedInTheLog) {
  // The first text breaks off inside a string and fails to parse; the second is valid JSON but
  // holds a list where a text belongs.
  for (const char* settings : {R"({"_slack_token": "hush})", R"({"_adjust_secret": ["hush"]})"}) {
    Options().replacedResources["Quillbark/BuildSetting"] = settings;
    Restart();
    // Reading any setting makes the file load, so the error is certain to have been logged before
    // the checks.
    BuildSetting::VERSION();
    EXPECT_EQ(CountLogged("hush"), 0) << settings;
    EXPECT_TRUE(TakeError("Quillbark/BuildSetting"));
  }
}

}  // namespace
