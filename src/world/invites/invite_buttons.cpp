/*
 * Turns taps and rewarded ads into invitations. Each tap on the bar adds its worth, and when the
 * sum reaches the target the bar asks `InviteMgr` for a customer and starts over. The ad button
 * asks the player first, shows the ad, and starts the crowd only if it was rewarded. `InitBtn`
 * connects the bar to its button, and `StartGame` sets the target.
 */
#include "world/invites/invite_buttons.h"

#include "core/popups/popup_mgr.h"
#include "core/sound/sound_mgr.h"
#include "core/text/decimal_text.h"
#include "core/text/text_loader.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progression/quests/quest_catalogue.h"
#include "services/ads/ad_mgr.h"
#include "world/benefits/benefit_state.h"
#include "world/effects/effect.h"
#include "world/facilities/facility_catalogue.h"
#include "world/invites/invite_mgr.h"

namespace {

constexpr float kFloatSec = 0.5f;
constexpr float kShrinkSec = 0.8f;

}  // namespace

void MultiTouchInviteEffect::Show(const std::string& text, Vec2 from, Vec2 to) {
  Node& node = GetNode();
  // The effect is reused from a pool, so a tween from its last showing may still be running and
  // would go on shrinking the new text.
  KillTweens(node);
  node.SetPosition(from).SetScale(1);
  effectText->SetText(text);
  TweenScale(node, 0.0f, kShrinkSec);
  // The move ends before the shrinking does (0.5 s against 0.8 s), so the text goes while still
  // visible in size.
  TweenMove(node, to, kFloatSec).OnComplete([this] { SetActive(false); });
}

void MultiTouchInviteEffectPanel::ShowEffect(const std::string& multiple) {
  multiTouchInviteEffectPooling.Take().Show("X" + multiple, startPosTr->Position(),
                                            endPosTr->Position());
}

void InviteBtn::InitBtn() {
  GetNode().Get<Button>()->OnTap([this] { ClickBtn(); });
  boosterIconObj->SetActive(false);
  animEffect->InitEffect();
}

void InviteBtn::StartGame() {
  const FacilityInfo* info = FacilityLoader::Instance().GetCurFacilityInfo();
  targetTouchCount = info ? static_cast<float>(info->inviteTouchCount) : 0;
  SetTouchCount(0);
}

void InviteBtn::UpdateBtn() { boosterIconObj->SetActive(CurrentBenefits().multiInviteTouch() > 1); }

void InviteBtn::ClickBtn() {
  PlayClick();
  // A benefit below one still leaves a tap worth one.
  const float worth = std::max(1.0f, CurrentBenefits().multiInviteTouch());
  if (worth > 1) multiTouchInviteEffectPanel->ShowEffect(TenthsText(worth));
  SetTouchCount(touchCount + worth);
  if (touchCount < targetTouchCount) return;

  animEffect->PlayEffect();
  PlaySound(SoundEffectName::steam);
  InviteMgr::Instance()->Invite(facilityType);
  // What goes over the target is dropped: with a target of 10 and taps worth 3, the fourth tap
  // reaches 12, invites, and the bar restarts at 0, not 2.
  SetTouchCount(0);
}

void InviteBtn::SetTouchCount(float count) {
  touchCount = count;
  // The target is 0 when the facility has no row, and the bar then stays empty instead of dividing
  // by zero.
  const float fill = targetTouchCount > 0 ? touchCount / targetTouchCount : 0;
  progressBar->SetFillAmount(fill);
  bgBar->SetFillAmount(fill);
}

void AdInviteBtn::OnClickedBtn() {
  PlayClick();
  PopupMgr::Instance()->OpenPopup(PopupType::AdYesOrNo, Localized("ad_invite_title"),
                                  Localized("message_ad_invite_info"), adThumSprite,
                                  [this](CallbackResult answer) {
                                    if (answer == CallbackResult::success) ShowAd();
                                  });
}

void AdInviteBtn::ShowAd() {
  const Callback<bool> onAdEnded(*this, [this](bool rewarded) {
    // Without a reward nothing is counted, and the button stays for another try, since only
    // `StartAdInvite` hides it.
    if (!rewarded) return;
    QuestLoader::Instance().AddMission(QuestMissionType::show_ad_count);
    Log::Info("AdInviteBtn After ad SUCCESS");
    InviteMgr::Instance()->StartAdInvite(facilityType);
  });
  AdMgr::Instance()->ShowRewardedVideoAds(AdsHelper::EPlacement::charge_count, onAdEnded);
}
