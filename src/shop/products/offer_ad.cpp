/*
 * Keeps one shared set of the offer keys that wait for an ad, filled by `AwaitAd` and emptied by
 * the callback it returns.
 */
#include "shop/products/offer_ad.h"

#include <set>

#include "engine/scene/singleton.h"
#include "progression/quests/quest_catalogue.h"

namespace {

struct PendingOffers : Singleton<PendingOffers> {
  std::set<std::string> keys;
};

}  // namespace

bool IsAdPending(const std::string& offerKey) {
  return PendingOffers::Instance().keys.contains(offerKey);
}

Callback<bool> AwaitAd(const Trackable& owner, const std::string& offerKey, Action onWatched) {
  PendingOffers::Instance().keys.insert(offerKey);
  return [offerKey, reward = Action(owner, std::move(onWatched))](bool watched) {
    // The key is freed whatever the answer and before the reward runs, even if the owner is gone;
    // otherwise the offer would go on ignoring taps.
    PendingOffers::Instance().keys.erase(offerKey);
    if (watched) reward();
  };
}

void ReportAdMission() { QuestLoader::Instance().AddMission(QuestMissionType::show_ad_count); }
