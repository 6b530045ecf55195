/*
 * Checks how one game event is translated for the different analytics services. Told() runs an
 * action and turns the journal entries it caused into text lines, so an expected list fixes
 * wording, order and the absence of further events. Other tests restart the game to see what an
 * install remembers, remove the settings, or use the handlers that write to the log alone.
 */
#include "services/analytics/analytics.h"

#include "engine/base/json.h"
#include "framework/analytics/log_handlers.h"
#include "framework/core/inapp_review.h"
#include "platform/preferences.h"
#include "platform/services/social.h"
#include "platform/services/store_review.h"
#include "support/game_test.h"

namespace {

using Lines = std::vector<std::string>;
using Quillbark::Core::AnalyticsV2::EErrorFromType;

class AnalyticsTest : public GameTest {
 protected:
  /// What the services were told by `send`, as "event name=value ..." lines.
  Lines Told(const std::function<void()>& send) {
    // Initialising comes before the clear, so whatever it reports itself stays out of the result.
    AnalyticsSender::Init();
    session.journal.clear();
    send();
    Lines lines;
    // Lines name the event but not the service, so services are told apart by their wording and by
    // journal order.
    for (const platform::JournalEntry& entry : session.journal) {
      std::string line = entry.event;
      for (const auto& parameter : entry.parameters) {
        std::visit([&](const auto& value) { line += fmt::format(" {}={}", parameter.name, value); },
                   parameter.value);
      }
      lines.push_back(line);
    }
    return lines;
  }

  static auto& Stages() { return AnalyticsSender::StageEvent(); }
};

TEST_F(AnalyticsTest, AStageReachesEachServiceInItsOwnWords) {
  // The same stage number is written plainly as puzzle_1 for one service and padded to three
  // digits as puzzle_001 for another.
  EXPECT_EQ(Told([] { Stages().StartStage("puzzle", 1); }),
            (Lines{"progression status=start level1=puzzle_1", "level_start stage_id=puzzle_001",
                   "design name=Tutorial:FirstOpen:Start"}));
  // The four seconds return as timespent=4 on the failure. The lv_up stage below was never
  // started, so its line has no timespent.
  Play("skip 4");
  EXPECT_EQ(Told([] { Stages().FailStage("puzzle", 1); }),
            (Lines{"progression status=fail level1=puzzle_1",
                   "level_end success=0 fail=1 stage_id=puzzle_001 timespent=4"}));
  EXPECT_EQ(Told([] { Stages().CompleteStage("lv_up", 3, 9); }),
            (Lines{"progression status=complete level1=lv_up_3 score=9",
                   "level_end success=1 fail=0 stage_id=lv_up_003", "event token=level_3",
                   "design name=Tutorial:lv_up003:End"}));
  // This overload takes a world, a stage and a state, which fill three levels in one event and run
  // together into a single name in the funnel event.
  EXPECT_EQ(Told([] { Stages().StartStage(2, 5, "boss"); }),
            (Lines{"progression status=start level1=world_2 level2=stage_5 level3=boss",
                   "level_start world_id=world_002 stage_id=stage_005 stage_state=boss",
                   "design name=Tutorial:World002_Level005_boss:Start"}));

  // Past the funnel's last stage, and with the social service not up.
  platform::Social::Instance().isInitialized = false;
  // The two numbers belong to different levels, 3 to recipe and 6 to cake, and a score of 0 is
  // still sent.
  EXPECT_EQ(Told([] { Stages().CompleteStage("recipe", 3, "cake", 6, 0); }),
            Lines{"progression status=complete level1=recipe_3 level2=cake_6 score=0"});
}

TEST_F(AnalyticsTest, OnlyAnInstallsFirstAdIsMarkedAndAttributed) {
  const auto show = [] { AnalyticsSender::AdsRewardedVideoEvent().Show("tip"); };
  const std::string shown = "ad action=show type=rewarded_video sdk=house placement=tip duration=0";
  EXPECT_EQ(Told(show), (Lines{shown, "ad_rewarded action=show placement=tip is_first=1",
                               "event token=ads_1", "event token=rewarded_1"}));
  // The note that an ad was already shown lives in the preferences. Without the flush the restart
  // could lose it, and the next ad would count as the first again.
  platform::Preferences::Instance().Flush();
  Restart();
  EXPECT_EQ(Told(show), (Lines{shown, "ad_rewarded action=show placement=tip is_first=0"}));

  // One failure is told in two ways: code 509 from the mediation SDK becomes the reason no_fill in
  // one event, while the other passes on platform and code unchanged.
  EXPECT_EQ(
      Told([] {
        AnalyticsSender::AdsBannerEvent().FailedToStart("top", EErrorFromType::MediationSdk, 509);
      }),
      (Lines{
          "ad action=failed_show type=banner sdk=house placement=top error=no_fill",
          "ad_banner action=fail_start placement=top fail_platform=MediationSdk fail_code=509"}));
}

TEST_F(AnalyticsTest, CustomEventsDropEmptyTextsAndEndInTheUserProperties) {
  AnalyticsSender::AddUserProperty("days", int64_t{2});
  AnalyticsSender::AddUserProperty("gone", "soon");
  AnalyticsSender::AddUserProperty("team", "mint");
  AnalyticsSender::RemoveUserProperty("gone", "");
  // "b" is left out because its text is empty, and "gone" because it was removed. User properties
  // follow the event's own values, texts before numbers, so team precedes days although it was
  // added later.
  EXPECT_EQ(Told([] {
              AnalyticsSender::CustomEvent().Send("bake", {{"a", "bun"}, {"b", ""}}, {{"n", 3}},
                                                  {{"x", 0.5}});
            }),
            Lines{"bake a=bun n=3 x=0.5 team=mint days=2"});
}

TEST_F(AnalyticsTest, AnUpdatedInstallIsOldAndOpensOnlyOnce) {
  // Each version is started twice. The repeated start of version 1 must stay NEW; the tag turns to
  // OLD with version 2 and remains so on its second start.
  for (const char* version : {"1", "1", "2", "2"}) {
    Options().replacedResources["Quillbark/BuildSetting"] = Json().Set("_version", version).Dump();
    Restart();
    AnalyticsSender::Init();
    // Writes the preferences out before the next Restart, as the following run has to recognise
    // the install.
    platform::Preferences::Instance().Flush();
  }
  Lines tags;
  for (const auto& entry : Events("game_analytics", "custom_dimension_01")) {
    tags.push_back(std::get<std::string>(*entry.Find("value")));
  }
  EXPECT_EQ(tags, (Lines{"NEW", "NEW", "OLD", "OLD"}));
  // The journal spans all four runs, so a single attribution event means that the three later
  // starts sent none.
  EXPECT_EQ(Events("attribution", "event").size(), 1u);
}

TEST_F(AnalyticsTest, MissingSettingsAreLoggedAndTheDefaultsServe) {
  // A null replacement makes the resource missing, unlike an empty text, which would still be
  // found.
  Options().replacedResources = {{"Quillbark/AnalyticsV2Settings", std::nullopt},
                                 {"Quillbark/AdjustEventSettings", std::nullopt}};
  Restart();
  // Looks at the last line alone. The funnel name is still built, so stage events work on built-in
  // defaults.
  EXPECT_EQ(Told([] { Stages().CompleteStage(2, 0); }).back(), "design name=Tutorial:Level002:End");
  // Without its settings the attribution service must receive nothing at all, not even events with
  // blank tokens.
  EXPECT_TRUE(Events("attribution").empty());
  for (const char* error :
       {"Quillbark/AnalyticsV2Settings", "로드하지 못했습니다", "AdjustEventSettings"}) {
    EXPECT_TRUE(TakeError(error)) << error;
  }
}

TEST_F(AnalyticsTest, TheReviewPromptIsReportedAlsoWhenTheStoreFails) {
  const auto ask = [this] {
    // The request is answered in a later frame, so a few steps are run before Told() reads the
    // journal.
    Quillbark::Core::InappReview::Show();
    Step(3);
  };
  EXPECT_EQ(Told(ask), (Lines{"prompt_ratings", "request request=1", "launch request=1"}));
  platform::StoreReview::Instance().scriptedRequestError = platform::ReviewError::StoreNotFound;
  // The prompt is reported and the store asked as before, but no launch line follows the failed
  // request.
  EXPECT_EQ(Told(ask), (Lines{"prompt_ratings", "request request=2"}));
  EXPECT_EQ(CountLogged("Review - ErrorCode : $StoreNotFound"), 1);
}

TEST_F(AnalyticsTest, TheLogHandlersWriteToTheLogAndTellNoService) {
  using namespace Quillbark::Core::AnalyticsV2::Handlers;
  // Set before the restart, so that the new run begins as a developer build.
  Options().developer = true;
  Restart();
  EXPECT_EQ(Told([] {
              RewardedEventHandler_Dummy().Show("tip");
              BannerEventHanlder_Dummy().FailedToLoad("top", {EErrorFromType::MediationSdk, 509});
              StageEventHandler_Dummy().CompleteStage({{}, {"lv_up", 3}, {}}, 9);
              ResourceEventHandler_Dummy().Sink("gold", 5, "shop", "cake");
              FunnelEventHandler_Dummy().SendFunnelEvent({}, EFunnelAction::End, "Age");
              CustomEventHandler_Dummy().SendCustomEvent("bake", {}, {}, {});
              DesignEventHandler_Dummy().SendEvent({"oven", "heat"}, 2.5f);
              MobileNotificationEventHandler_Dummy().Send("open", "tray");
            }),
            Lines{});
  // Fragments are enough to identify each handler's message, and a count of exactly 1 also rules
  // out double logging.
  for (const char* line :
       {"RewardedVideo.Show]</color> placement: tip,  adImpCnt: 1,  rvImpCnt: 1",
        "placement: top,  errorFrom: MediationSdk,  errorCode: 509",
        "CompleteStage lv_up_3,  score: 9", "Sink\n  - currency: gold,  amount: 5",
        "Tutorial:Age:End", "eventName: bake", "oven:heat,  2.5",
        "Action: open,  Placement: tray"}) {
    EXPECT_EQ(CountLogged(line), 1) << line;
  }
}

}  // namespace
