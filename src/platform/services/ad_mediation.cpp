/*
 * Plays out the life of an ad in steps posted to the runtime, so callbacks do not run inside the
 * caller's Load or Show. A unit, which is a format with its ad unit id, goes from loading_ to
 * loaded_ in FinishLoad, and Show takes it out again. The posted part of Show ends in FailDisplay,
 * or in Display and later Close. displaying_ is shared by all formats and stays set from Display
 * to Close.
 */
#include "platform/services/ad_mediation.h"

#include "platform/journal.h"

namespace platform {
namespace {

AdInfo HouseAd(AdFormat format, const std::string& adUnitId, const std::string& placement = {}) {
  return {"house", adUnitId, placement, NameOf(format), 0};
}

void Record(const char* event, AdFormat format, const AdInfo& info) {
  Journal::Instance().Record(AdMediation::kService, event,
                             {{"format", NameOf(format)}, {"placement", info.placement}});
}

}  // namespace

void AdMediation::Start(Action onStarted) { Runtime::Current().Post(std::move(onStarted)); }

void AdMediation::ShowMediationDebugger() { Journal::Instance().Record(kService, "debugger"); }

void AdMediation::Load(AdFormat format, const std::string& adUnitId) {
  const Unit unit{format, adUnitId};
  // The insert fails for a unit that is already loading, so repeated calls get one answer between
  // them.
  if (loading_.insert(unit).second) Runtime::Current().Post([this, unit] { FinishLoad(unit); });
}

void AdMediation::FinishLoad(const Unit& unit) {
  // DestroyBanner may have taken the unit out since the post; then no callback comes.
  if (!loading_.erase(unit)) return;
  const auto& [format, adUnitId] = unit;
  if (scriptedOutcome == AdOutcome::none) {
    Callbacks(format).loadFailed(HouseAd(format, adUnitId), {AdError::kNoFill, "No fill"});
  } else {
    loaded_.insert(unit);
    Callbacks(format).loaded(HouseAd(format, adUnitId));
  }
}

bool AdMediation::IsReady(AdFormat format, const std::string& adUnitId) const {
  // Switching the outcome to none also makes units loaded earlier unready.
  return scriptedOutcome != AdOutcome::none && loaded_.contains({format, adUnitId});
}

void AdMediation::Show(AdFormat format, const std::string& adUnitId, const std::string& placement) {
  // Readiness is read before the erase and carried into the post. After one Load, a second Show
  // finds the unit gone and fails.
  const bool ready = IsReady(format, adUnitId);
  loaded_.erase({format, adUnitId});
  Runtime::Current().Post([this, format, ready, info = HouseAd(format, adUnitId, placement)] {
    // Only the player outcome needs a presenter; the scripted ones close without it.
    const bool unseeable = scriptedOutcome == AdOutcome::player && !presenter;
    if (displaying_) {
      FailDisplay(format, info, {AdError::kBusy, "Another ad is on the screen"});
    } else if (!ready || unseeable || scriptedOutcome == AdOutcome::fail) {
      FailDisplay(format, info, {AdError::kNotDisplayed, "The ad could not be displayed"});
    } else {
      Display(format, info);
    }
  });
}

void AdMediation::Display(AdFormat format, const AdInfo& info) {
  displaying_ = true;
  Record("displayed", format, info);
  Callbacks(format).displayed(info);
  Callbacks(format).revenuePaid(info);

  const auto onClosed = [this, format, info](bool watched) {
    // Posted, so that Close runs after Display has returned even when the answer comes at once.
    Runtime::Current().Post([this, format, info, watched] { Close(format, info, watched); });
  };
  if (scriptedOutcome == AdOutcome::player) {
    presenter(onClosed);
  } else {
    onClosed(scriptedOutcome == AdOutcome::reward);
  }
}

void AdMediation::FailDisplay(AdFormat format, const AdInfo& info, const AdError& error) {
  Record("display_failed", format, info);
  Callbacks(format).displayFailed(info, error);
}

void AdMediation::Close(AdFormat format, const AdInfo& info, bool watched) {
  displaying_ = false;
  Record(watched ? "watched" : "closed_early", format, info);
  // A watched interstitial is journalled as watched but brings no reward. The reward is told
  // before hidden, so a listener to hidden already knows of it.
  if (watched && format == AdFormat::rewarded)
    Callbacks(format).rewardReceived(info, {"reward", 1});
  Callbacks(format).hidden(info);
}

void AdMediation::CreateBanner(const std::string& adUnitId, BannerPlace place) {
  Journal::Instance().Record(kService, "banner_created",
                             {{"ad_unit", adUnitId}, {"place", NameOf(place)}});
  Load(AdFormat::banner, adUnitId);
}

void AdMediation::SetBannerBackground(const std::string& adUnitId, const std::string& color) {
  Journal::Instance().Record(kService, "banner_background",
                             {{"ad_unit", adUnitId}, {"color", color}});
}

void AdMediation::ShowBanner(const std::string& adUnitId) {
  RecordBanner("banner_shown", adUnitId);
}

void AdMediation::HideBanner(const std::string& adUnitId) {
  RecordBanner("banner_hidden", adUnitId);
}

void AdMediation::DestroyBanner(const std::string& adUnitId) {
  // Must come before the erasing, because RecordBanner writes nothing for a unit that is not in
  // loaded_.
  RecordBanner("banner_destroyed", adUnitId);
  loading_.erase({AdFormat::banner, adUnitId});
  loaded_.erase({AdFormat::banner, adUnitId});
}

void AdMediation::RecordBanner(const char* event, const std::string& adUnitId) {
  if (!loaded_.contains({AdFormat::banner, adUnitId})) return;
  Journal::Instance().Record(kService, event, {{"ad_unit", adUnitId}});
}

}  // namespace platform
