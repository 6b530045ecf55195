/*
 * Shares a photo through a chosen app or the plain sheet, and pays crystals for the first share of
 * the day in each rewarded app. A tap builds the content for the button's type and hands it to the
 * platform's share service. For the rewarded types the answer comes back to Finish, which asks the
 * badge to pay and logs the outcome. The day of the last payment is saved per type, and the badge
 * is shown or hidden by it.
 */
#include "services/photos/share_btn.h"

#include "core/player/user.h"
#include "core/popups/popup_mgr.h"
#include "core/save/save_loader.h"
#include "core/sound/sound_mgr.h"
#include "core/time/saved_time.h"
#include "core/time/time_mgr.h"
#include "engine/base/log.h"
#include "platform/services/share.h"
#include "services/analytics/analytics.h"
#include "world/wealth/wealth_mgr.h"

namespace {

// The plain type leaves the target package and activity empty, so no particular app is named.
platform::ShareContent ContentFor(ShareType type, Photo photo) {
  platform::ShareContent content{
      .picture = std::move(photo), .fileName = "Image.png", .text = "#TumbleCrustHut"};
  if (type == ShareType::instagram) {
    content.targetPackage = "com.instagram.android";
    content.targetActivity = "com.instagram.share.handleractivity.ShareHandlerActivity";
  } else if (type == ShareType::twitter) {
    content.subject = "TumbleCrustHut";
    content.targetPackage = "com.twitter.android";
    content.targetActivity = "com.twitter.composer.ComposerActivity";
  }
  return content;
}

}  // namespace

// The type is part of the key, as in instagram_reward_time, so a share to one app does not use up
// the other's reward.
std::string ShareRewardPanel::SaveKey() const { return fmt::format("{}_reward_time", shareType); }

void ShareRewardPanel::UpdatePanel() {
  ActivePanel(CheckAbleToGetReward(TimeMgr::Instance().GetCurTime()));
}

bool ShareRewardPanel::CheckAbleToGetReward(DateTime now) const {
  // Days are compared, not hours: a reward paid at 23:50 can be earned again at 00:10.
  return SavedTime(SaveKey()).IsBeforeDayOf(now);
}

// The check and the saved time use the same moment, so a payment around midnight cannot be tested
// against one day and stored under another.
CallbackResult ShareRewardPanel::GetReward(DateTime now) {
  if (!CheckAbleToGetReward(now)) return CallbackResult::fail;
  SaveLoader::Instance().SetStr(SaveKey(), TimeMgr::Instance().DateTimeToString(now));
  User::Instance().AddCrystal(kCrystals, "", "");
  WealthMgr::Instance()->ShowWealthUIEffect(WealthType::crystal, GetNode().Position(), kCrystals);
  ActivePanel(false);
  return CallbackResult::success;
}

void ShareBtn::UpdateBtn() {
  if (shareRewardPanel) shareRewardPanel->UpdatePanel();
}

void ShareBtn::OnClickedShareBtn() {
  PlayClick();
  TryShare(texture2d);
}

void ShareBtn::TryShare(Photo texture, ResultCallback callback) {
  platform::ShareContent content = ContentFor(shareType, std::move(texture));
  // This must return before the reward code, because the plain type has no badge to pay from.
  if (shareType == ShareType::normal) return platform::Share::Instance().Start(std::move(content));

  const auto onResult = [this, callback](platform::ShareResult result, const std::string& app) {
    Log::Info("Share result: {}, selected app: {}", NameOf(result), app);
    // Finish comes before UpdateBtn: it saves the day of the payment, by which the badge is then
    // shown or hidden.
    callback(Finish(result == platform::ShareResult::Shared));
    UpdateBtn();
  };
  platform::Share::Instance().Start(std::move(content), {*this, onResult});
}

// Success means paid, not just shared. A second share on the same day is logged with a reward of
// False and returns fail, without the message for a share that did not happen.
CallbackResult ShareBtn::Finish(bool shared) {
  if (!shared) {
    ShowToast("message_not_shared");
    return CallbackResult::fail;
  }
  const CallbackResult paid = shareRewardPanel->GetReward(TimeMgr::Instance().GetCurTime());
  SendLog(paid == CallbackResult::success);
  return paid;
}

void ShareBtn::SendLog(bool reward) const {
  AnalyticsHelper::EventLog("share", {{"shareType", NameOf(shareType)},
                                      {"place", "capture"},
                                      {"reward", reward ? "True" : "False"}});
}
