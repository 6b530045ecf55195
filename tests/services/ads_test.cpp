/*
 * Drives rewarded, interstitial and banner ads through scripted play and checks what the game is
 * told, what is logged and what is stored. Requests enter through AdMgr, AdsHelper or AdManager,
 * and callbacks made by Note() append to the shared answers vector, so its contents show both how
 * many answers came and in which order. Play() moves game time and its "ads" command sets how the
 * ad service behaves, so the waits around a request are part of what is tested. Settings that are
 * read at start need a Restart() before play goes on.
 */
#include "core/player/user.h"
#include "core/popups/popup_mgr.h"
#include "engine/audio/audio.h"
#include "framework/ads/ad_manager.h"
#include "framework/ads/editor_adapter.h"
#include "framework/core/file_save_util.h"
#include "playtest/hand.h"
#include "progression/rewards/reward_data.h"
#include "services/ads/ad_mgr.h"
#include "support/game_test.h"

namespace {

using Quillbark::Ads::AdCode;
using Quillbark::Ads::AdManager;
using Answers = std::vector<bool>;
using Texts = std::vector<std::string>;

class AdsTest : public GameTest {
 protected:
  // The callback captures the fixture and appends instead of overwriting, so a second answer to
  // the same request would show up as an extra element.
  Callback<bool> Note() {
    return [this](bool granted) { answers.push_back(granted); };
  }
  void Request() { AdMgr::Instance()->ShowRewardedVideoAds_Shop("cake", Note()); }

  // Keeps journal order. Each matching event must carry an "action" parameter holding a string,
  // because the result of Find is dereferenced unchecked and std::get throws on another type.
  Texts Actions(std::string_view event) const {
    Texts actions;
    for (const auto& entry : Events("app_analytics", event)) {
      actions.push_back(std::get<std::string>(*entry.Find("action")));
    }
    return actions;
  }

  // Takes JSON objects separated by commas, without the brackets. At least one is needed, since
  // the comma before them is already written. The restart makes the game start with the replaced
  // table.
  void UseRemoteConfig(const std::string& rows) {
    Options().replacedResources["text/statics/RemoteConfig_1"] =
        R"([{"key":"","value":""},)" + rows + "]";
    Restart();
  }

  Answers answers;
};

TEST_F(AdsTest, TheCardCoversASilentGameAndPaysOnlyWhenWatchedToItsEnd) {
  Play("start-settled");
  Request();
  Play("wait 2.8\nexpect-no DoneBtn\ntap HouseAd/CloseBtn\nwait 0.6");
  EXPECT_EQ(answers, Answers{false});
  EXPECT_FALSE(Audio::Instance().IsPaused());

  // Drops the first ad's events, so the doubled show and complete at the end all belong to the
  // second ad.
  session.journal.clear();
  Request();
  Play("until DoneBtn 3.2\nwait 1");
  EXPECT_FALSE(playtest::ReachablePoint("SettingBtn"));
  EXPECT_TRUE(Audio::Instance().IsPaused());
  // The card has run to its end, yet the answer is still the old one: the grant waits for the tap
  // on DoneBtn.
  EXPECT_EQ(answers.size(), 1u);
  // The stored count is 2 because the ad that was closed early counts as well.
  Play("tap DoneBtn\nwait 0.6\nexpect-no HouseAd\nexpect-key ah_coapfd 2");
  EXPECT_EQ(answers, (Answers{false, true}));
  EXPECT_FALSE(Audio::Instance().IsPaused());
  EXPECT_EQ(Actions("ad_rewarded"), (Texts{"show", "show", "complete", "complete"}));
}

TEST_F(AdsTest, AFailureGrantsNothingAndTheOfferWorksAgain) {
  Play("ads none\nstart-settled");
  Request();
  // The two waits bracket the time limit: nothing is answered at 4.8 seconds, and the refusal has
  // come by 5.1.
  Play("wait 4.8");
  EXPECT_TRUE(answers.empty());
  Play("wait 0.3");
  EXPECT_EQ(answers, Answers{false});
  EXPECT_FALSE(Audio::Instance().IsPaused());

  // This request waits for the next load.
  Play("ads fail");
  Request();
  Play("wait 5\nads reward");
  Request();
  // Three requests have produced three answers, so the failed ones neither went silent nor
  // answered twice.
  Play("wait 0.6");
  EXPECT_EQ(answers, (Answers{false, false, true}));
}

TEST_F(AdsTest, ASecondRequestIsRefusedAndLeavesTheFirstAlone) {
  Play("ads reward\nstart-settled");
  Request();
  Play("wait 0.3");
  // This request is refused while the first ad is still running, which is why false stands before
  // true in the answers below.
  Request();
  std::optional<AdCode> direct;
  AdManager::ShowRewardedVideo([&](AdCode code) { direct = code; });
  // No time passes between the call and this check, so the refusal has to arrive before
  // ShowRewardedVideo returns.
  EXPECT_EQ(direct, AdCode::FAIL);
  std::optional<bool> interstitial;
  AdManager::ShowInterstitial([&](bool shown) { interstitial = shown; });
  EXPECT_EQ(interstitial, false);
  // A refused request must not run the clean-up that resumes the sound, because the first ad is
  // still on screen.
  EXPECT_TRUE(Audio::Instance().IsPaused());
  Play("wait 0.3\nexpect-key ah_coapfd 1");
  EXPECT_EQ(answers, (Answers{false, true}));

  AdManager::ShowInterstitial(Note());
  // Clears the false left from above; otherwise the next check would pass even if the new callback
  // never ran.
  interstitial.reset();
  AdManager::ShowInterstitial([&](bool shown) { interstitial = shown; });
  EXPECT_EQ(interstitial, false);
  Play("wait 0.6");
  EXPECT_EQ(answers, (Answers{false, true, true}));
}

TEST_F(AdsTest, ARequestMadeFromAnAnswerIsServed) {
  Play("ads reward\nstart-settled");
  // The outer answer is not noted, so the first true comes from the nested request. If the manager
  // still counted as busy while calling back, that request would be refused and false noted
  // instead.
  AdsHelper::ShowRewardedVideoAds("first", [this](bool) { Request(); });
  Play("wait 1.2");
  AdManager::ShowInterstitial([this](bool) { AdManager::ShowInterstitial(Note()); });
  Play("wait 0.2");
  EXPECT_EQ(answers, (Answers{true, true}));
}

TEST_F(AdsTest, ATicketGrantsAtOnceAndDecliningItPlaysTheAd) {
  // With ads set to close early, an ad can't grant anything here, so a true answer must come from
  // the ticket.
  Play("ads close\nstart-settled\nexpect-no AdTicketBtn");
  User::Instance().AddAdTicket(3, "", "");
  Request();
  Play(
      "wait 0.4\nexpect AdTicketPopup x3\ntap YesBtn\nexpect AdTicketBtn 2\nexpect-key ah_coapfd "
      "absent");
  // Accepting uses one of the three tickets and leaves the ad count unwritten, which shows that no
  // ad was played.
  Play("expect-event product_cake");
  EXPECT_EQ(answers, Answers{true});

  Request();
  // Declining keeps both remaining tickets and plays the ad, which raises the count to 1 and ends
  // ungranted.
  Play("wait 0.4\ntap NoBtn\nwait 0.6\nexpect AdTicketBtn 2\nexpect-key ah_coapfd 1");
  EXPECT_EQ(answers, (Answers{true, false}));
}

TEST_F(AdsTest, OnlyADeveloperBuildSkipsAds) {
  // The stored switch is set before the first start, yet the ordinary build still plays the ad and
  // gets its false.
  Play("set ah_isrva int 1\nads close\nstart-settled");
  Request();
  Play("wait 0.6\npause");
  Options().developer = true;
  Play("kill\nstart-settled");
  Request();
  // No wait follows the request, so the skipped ad is granted at once. It still counts towards the
  // day, making 2.
  EXPECT_EQ(answers, (Answers{false, true}));
  EXPECT_EQ(AdsHelper::CountOfAdsPlayForDay(), 2);

  // 86400 seconds are one full day, after which the daily count reads as 0.
  Play("quit\nskip 86400\nstart");
  EXPECT_EQ(AdsHelper::CountOfAdsPlayForDay(), 0);
}

TEST_F(AdsTest, OffersWaitTheirTurnAndShowOnlyThePicturesTheyHave) {
  Play("start-settled");
  // Turns the popup's result into the bool that Note() records, so both offers write to the same
  // list.
  const ResultCallback note = [this](CallbackResult result) {
    Note()(result == CallbackResult::success);
  };
  // The daily all-clear offer has neither picture.
  PopupMgr::Instance()->OpenPopup(PopupType::suggest_ad, Sprite(), Sprite("icons/gift"), "First",
                                  "", RewardData{RewardType::gold, "70"}, note);
  PopupMgr::Instance()->OpenPopup(PopupType::suggest_ad, Sprite(), Sprite(), "Second", "",
                                  RewardData{RewardType::crystal, "15"}, note);
  // Both offers are already open requests, but the second appears only after the first is
  // declined. The first has one picture and shows the Picture node; the second has none and must
  // leave it out.
  Play(R"(wait 0.4
          expect SuggestAdPopup First
          expect SuggestAdPopup/Window/Body/Picture
          tap NoBtn
          wait 0.4
          expect SuggestAdPopup Second
          expect-no SuggestAdPopup/Window/Body/Picture
          tap YesBtn
          expect-no SuggestAdPopup)");
  EXPECT_EQ(answers, (Answers{false, true}));
}

TEST_F(AdsTest, WatchCountsKeepTheirFileFormat) {
  namespace files = Quillbark::Core::FileSaveUtil;
  // The input mixes a numeric count, a null entry and a count that is no number. After the save
  // below, 4 has become the string "5", the null is gone and "x" has turned into "0", with the
  // order kept.
  files::Save("ah_uasf", R"({"us":[{"k":"a","t":"then","c":4},null,{"k":"b","t":"","c":"x"}]})",
              true, true);
  // Asking for an unknown key is enough to create its record, stamped with the current time; it
  // appears in the saved file though it was never increased.
  EXPECT_EQ(AdsHelper::GetUserAdsState("new").WatchedCount, 0);
  AdsHelper::IncreaseWatchedAdsCount("a");
  EXPECT_EQ(files::Load("ah_uasf", true, true),
            R"({"us":[{"k":"a","t":"then","c":"5"},{"k":"b","t":"","c":"0"},)"
            R"({"k":"new","t":"06/02/2025 10:00:00","c":"0"}]})");
  // Reads the file back in a new run, which proves that the count written as a string is
  // understood too.
  Restart();
  EXPECT_EQ(AdsHelper::GetUserAdsState("a").WatchedCount, 5);
}

// A count so far below zero would never again reach the price.
TEST_F(AdsTest, AWatchCountBelowZeroReadsAsNone) {
  namespace files = Quillbark::Core::FileSaveUtil;
  // The second record has no "t" and must still give its count, so one damaged entry doesn't spoil
  // its neighbour.
  files::Save("ah_uasf", R"({"us":[{"k":"a","t":"then","c":"-2147483648"},{"k":"b","c":"2"}]})",
              true, true);
  EXPECT_EQ(AdsHelper::GetUserAdsState("a").WatchedCount, 0);
  EXPECT_EQ(AdsHelper::GetUserAdsState("b").WatchedCount, 2);
  EXPECT_TRUE(TakeError("ah_uasf/a is damaged"));
}

TEST_F(AdsTest, PacingAllowsOneMoreThanTheLimitInAWindow) {
  UseRemoteConfig(R"({"key":"IS_ON","value":"1"},{"key":"IS_N_SECSHOW","value":"60;2"})");
  Play("launch\nwait 1");
  // With "60;2" the window is 60 seconds and the limit 2. The check right after launch fails; 5
  // seconds later three pass, the fourth is refused, and 61 seconds on one passes again. No ad is
  // shown in between, so a passing check itself uses up a place.
  for (const int skippedSec : {0, 5, 0, 0, 0, 61}) {
    Play(fmt::format("skip {}", skippedSec));
    answers.push_back(AdManager::CheckInterstitial(1));
  }
  EXPECT_EQ(answers, (Answers{false, true, true, true, false, true}));
}

TEST_F(AdsTest, AMissingPartOfThePacingReadsAsZero) {
  UseRemoteConfig(R"({"key":"IS_ON","value":"1"},{"key":"IS_N_SECSHOW","value":"60"})");
  Play("launch\nwait 1\nskip 5");
  // Without the second number the limit is 0, and one more than the limit still leaves a single
  // pass.
  EXPECT_TRUE(AdManager::CheckInterstitial(1));
  EXPECT_FALSE(AdManager::CheckInterstitial(1));
}

TEST_F(AdsTest, InterstitialLoadsAreRetriedEverMoreSlowly) {
  Play("ads none\nlaunch\nwait 1");
  for (const int delaySec : {2, 4, 8}) {
    // Clearing the journal each round means exactly one failed load must fall into each wait of 2,
    // 4 and 8 seconds.
    session.journal.clear();
    RunSeconds(delaySec);
    EXPECT_EQ(Actions("ad_interstitial"), Texts{"fail_load"}) << delaySec;
  }
}

TEST_F(AdsTest, ABannerComesBackAfterItWasHidden) {
  Play("launch\nwait 1");
  for (size_t shown = 1; shown <= 2; ++shown) {
    AdManager::ShowBanner();
    Step(2);
    // The journal isn't cleared between rounds, so the total must grow from 1 to 2; a banner that
    // stayed hidden would leave it at 1.
    EXPECT_EQ(Events("ads", "banner_shown").size(), shown);
    AdManager::HideBanner();
  }
}

TEST_F(AdsTest, WithoutAnAdServiceEveryAdSucceedsAfterASecond) {
  AdManager::Init(std::make_unique<Quillbark::Ads::Adapter::EditorAdapter>());
  // The scripted service has no ads to give, so both successes can only come from the adapter
  // installed above. Unlike in the refusal test, a rewarded ad and an interstitial run side by
  // side here.
  Play("ads none\nstart-settled");
  Request();
  AdManager::ShowInterstitial(Note());
  Play("wait 0.9");
  EXPECT_TRUE(answers.empty());
  Play("wait 0.2");
  EXPECT_EQ(answers, (Answers{true, true}));
}

}  // namespace
