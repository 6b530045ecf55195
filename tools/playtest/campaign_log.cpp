/*
 * Samples the player's gold, quest and tutorial flags during play and turns them into a pace
 * report. BeginVisit takes the baselines, repeated calls of Look add up earnings and purchases and
 * stamp milestones, and EndVisit closes the visit's totals. Look, EndVisit and Now read the last
 * entry of visits_, so BeginVisit has to come before them. Summary prints what was gathered, and
 * Misses holds it against the limits below.
 */
#include "playtest/campaign_log.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <ranges>

#include "core/player/user.h"
#include "core/player/user_lv_loader.h"
#include "core/save/save_loader.h"
#include "engine/base/clocks.h"
#include "playtest/autoplay/purse.h"
#include "progression/quests/main_quest_catalogue.h"
#include "progression/tutorial/tutorial_mgr.h"
#include "services/ads/ads_helper.h"

namespace playtest {
namespace {

constexpr double kOpeningMinutes = 4;
constexpr int kFirstQuests = 15;
constexpr double kFirstHourMinutes = 60;
constexpr int kEarliestGardenDay = 2;
constexpr int kLatestGardenDay = 3;
constexpr int kEarliestEndDay = 10;
constexpr double kLongestQuestHours = 48;
// A hundredth of the 32-bit range, which is 21,474,836.
constexpr int kMostGold = std::numeric_limits<int32_t>::max() / 100;
/// A price is within reach when the purse and the takings of this many visits would pay it.
constexpr int kVisitsOfSaving = 2;

constexpr double kHourSec = 3600;
constexpr double kDaySec = 24 * kHourSec;

// The opening sets its flag halfway through.
bool IsDone(TutorialType type) {
  // The flag alone would stamp the opening's end too early, so the tutorial must also have stopped
  // running.
  return !IsTutorialing(type) && SaveLoader::Instance().GetBool(TutorialDoneKey(type));
}

}  // namespace

void CampaignLog::BeginVisit() {
  visits_.push_back({.start = DeviceClock::Now()});
  // The counter is not reset here, so EndVisit subtracts this baseline to get the visit's own ads.
  adsBeforeVisit_ = AdsHelper::CountOfAdsPlayForDay();
  // Set before the first Look, which then sees a gain of zero. Otherwise a change since the last
  // visit would be booked as earnings or as a purchase.
  gold_ = User::Instance().userData.gold;
  Look();
}

void CampaignLog::Look() {
  const int gold = User::Instance().userData.gold;
  // The exchange stores the new amount and gives the old one. Going from 500 to 620 earns 120;
  // going on to 420 is a gain of -200, which counts as one purchase and leaves the earnings alone.
  // Only the net change between two looks is seen, so looks that are far apart blur income and
  // spending.
  const int gain = gold - std::exchange(gold_, gold);
  visits_.back().earned += std::max(gain, 0);
  visits_.back().purchases += gain < 0;
  mostGold_ = std::max(mostGold_, gold);
  LookAtQuest();

  // Stamps a milestone the first time its condition holds; later looks leave it as it is.
  const auto note = [this](std::optional<Moment>& milestone, bool isReached) {
    if (isReached && !milestone) milestone = Now();
  };
  const MainQuestData* quest = CurrentQuest();
  note(openingEnd_, IsDone(TutorialType::start_game));
  note(tutorialsEnd_, std::ranges::all_of(EnumValues<TutorialType>(), IsDone));
  // The current quest is the one still to be cleared, so order 16 means that the first fifteen are
  // done. No quest at all means that the whole chain is.
  note(firstQuestsEnd_, !quest || quest->order > kFirstQuests);
  note(gardenBought_, OwnsGarden());
  note(chainEnd_, !quest);
}

void CampaignLog::LookAtQuest() {
  // Measured on the device's clock, so the hours between visits count too.
  const double hours = DeviceClock::Now().SecondsSince(questStart_) / kHourSec;
  // Runs before the switch below, so that the time up to this look goes to the quest that was
  // current until now. An empty key means that no quest is being timed, and questStart_ says
  // nothing then.
  if (!quest_.empty() && hours > longestQuestHours_) {
    longestQuestHours_ = hours;
    longestQuest_ = quest_;
  }
  const MainQuestData* quest = CurrentQuest();
  const std::string key = quest ? quest->key : "";
  if (std::exchange(quest_, key) != key) questStart_ = DeviceClock::Now();
}

std::string CampaignLog::EndVisit() {
  Visit& visit = visits_.back();
  visit.ads = AdsHelper::CountOfAdsPlayForDay() - adsBeforeVisit_;
  // Once the chain is finished, an empty shopping list is no longer held against the visit.
  const bool hasNothingToBuy = !IsChainFinished() && !HasSomethingWithinReach();
  visitsWithNothingToBuy_ += hasNothingToBuy;
  // After this only the day may be taken from Now(), as the line below does: its minutes would
  // count this visit twice until the next BeginVisit.
  earlierVisitsSec_ += DeviceClock::Now().SecondsSince(visit.start);

  const User& user = User::Instance();
  return fmt::format(
      "day {:2} {:02}:{:02}  {:8}  level {:2}  follow {:4}  gold {:7}  earned {:7}  bought {:2}  "
      "crystals {:3}  ads {}{}",
      Now().day, visit.start.Hour(), visit.start.Minute(), quest_.empty() ? "finished" : quest_,
      UserLvLoader::Instance().GetLv(), user.GetFollow(), gold_, visit.earned, visit.purchases,
      user.userData.crystal, visit.ads, hasNothingToBuy ? "  nothing to buy" : "");
}

// Days are counted between calendar dates, whatever the hour: a first visit at 08:00 and a moment
// two dates later give day 3. Minutes cover play alone: two earlier visits of 900 seconds and 300
// seconds of this one make 35.
CampaignLog::Moment CampaignLog::Now() const {
  const DateTime now = DeviceClock::Now();
  const double days = now.Date().SecondsSince(visits_.front().start.Date()) / kDaySec;
  const double playedSec = earlierVisitsSec_ + now.SecondsSince(visits_.back().start);
  return {static_cast<int>(days) + 1, playedSec / 60};
}

// Only furniture and the garden count: they are what a player saves up for.
bool CampaignLog::HasSomethingWithinReach() const {
  // Wider than the purse, so that adding the takings cannot overflow an int.
  int64_t reach = gold_;
  // The latest visits, this one included, stand for what the coming ones will bring. With 500 gold
  // and takings of 300 and 200, the reach is 1000. After a single visit only that one is added.
  for (const Visit& visit : visits_ | std::views::reverse | std::views::take(kVisitsOfSaving)) {
    reach += visit.earned;
  }
  const InteriorProductData* piece = CheapestFurniture();
  const std::optional<int> garden = GardenPrice();
  return (piece && PriceOf(*piece) <= reach) || (garden && *garden <= reach);
}

std::string CampaignLog::Summary() const {
  const auto minute = [](const std::optional<Moment>& moment) {
    return moment ? fmt::format("after {:.1f} minutes of play", moment->playedMinutes) : "never";
  };
  const auto day = [](const std::optional<Moment>& moment) {
    return moment ? fmt::format("on day {}", moment->day) : "never";
  };
  int ads = 0;
  for (const Visit& visit : visits_) ads += visit.ads;
  return fmt::format(
      "opening tutorial done: {}\nall tutorials done: {}\nquest {} cleared: {}\n"
      "garden bought: {}\nchain finished: {}\nlongest quest: {}, {:.1f} hours\n"
      "visits: {}, of which {} ended with nothing to buy\nads watched: {}\nmost gold held: {}\n"
      "clock: {}\n",
      minute(openingEnd_), minute(tutorialsEnd_), kFirstQuests, minute(firstQuestsEnd_),
      day(gardenBought_), day(chainEnd_), longestQuest_, longestQuestHours_, visits_.size(),
      visitsWithNothingToBuy_, ads, mostGold_, DeviceClock::Now().ToString());
}

// A milestone that was not reached is a miss as well. The minute limits are exclusive, so exactly
// 4 minutes is too late for the opening, while both ends of a range of days still pass.
std::vector<std::string> CampaignLog::Misses() const {
  std::vector<std::string> misses;
  const auto byMinute = [&](const char* what, const std::optional<Moment>& moment, double limit) {
    if (moment && moment->playedMinutes < limit) return;
    misses.push_back(fmt::format("{} took more than {} minutes", what, limit));
  };
  const auto onDay = [&](const char* what, const std::optional<Moment>& moment, int from, int to) {
    if (moment && moment->day >= from && moment->day <= to) return;
    misses.push_back(fmt::format("{} did not fall on days {} to {}", what, from, to));
  };
  byMinute("the opening tutorial", openingEnd_, kOpeningMinutes);
  byMinute("the tutorials", tutorialsEnd_, kFirstHourMinutes);
  byMinute("the first quests", firstQuestsEnd_, kFirstHourMinutes);
  onDay("the garden", gardenBought_, kEarliestGardenDay, kLatestGardenDay);
  onDay("the end of the chain", chainEnd_, kEarliestEndDay, kLatestEndDay);
  if (longestQuestHours_ > kLongestQuestHours) {
    misses.push_back(fmt::format("{} took more than {} hours", longestQuest_, kLongestQuestHours));
  }
  if (visitsWithNothingToBuy_ > 0) misses.push_back("a visit ended with nothing to buy");
  if (mostGold_ > kMostGold) misses.push_back(fmt::format("the gold passed {}", kMostGold));
  return misses;
}

}  // namespace playtest
