/*
 * Fills the tip window and passes the player's choice on to TipMgr. OpenTip remembers the case and
 * the amount shown, and both ways of collecting pay from that remembered amount. UpdateCanvas
 * refreshes the capacity, the rate and the expert's panel, but leaves the amount alone.
 */
#include "world/tips/tip_canvas.h"

#include "characters/experts/expert.h"
#include "characters/experts/expert_catalogue.h"
#include "characters/experts/expert_mgr.h"
#include "characters/experts/expert_skills.h"
#include "core/player/user_expert_loader.h"
#include "core/sound/sound_mgr.h"
#include "core/text/text_loader.h"
#include "engine/base/saturate.h"
#include "engine/base/strings.h"
#include "engine/graphics/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progression/quests/quest_catalogue.h"
#include "services/ads/ad_mgr.h"
#include "world/benefits/benefit_state.h"
#include "world/tips/tip_mgr.h"
#include "world/wealth/currency_catalogue.h"

void TipInfoContainer::UpdatePanel() {
  const BenefitState& benefits = CurrentBenefits();
  capacityText->SetText(CurrencyLoader::ConvertPrice(benefits.GetMaxTipCapacity(facilityType)));
  goldPerMinText->SetText("+" + std::to_string(benefits.GetMinPerGoldValue()));
}

void GoldPerMinBuffDisplayPanel::UpdatePanel() {
  // Not the save's word for it: a login gift is set up at once, but works from the next start.
  const Expert* atWork =
      ExpertMgr::Instance()->GetExpertWithExpertType(ExpertType::gold_per_min_buff);
  // The result is null both when nobody is on duty and when the info is of another type, so one
  // test covers the two.
  const auto* info =
      dynamic_cast<const GoldPerMinBuffExpertInfo*>(atWork ? atWork->expertInfo : nullptr);
  SetActive(info != nullptr);
  if (!info) return;

  const ExpertData* expert = info->expertData;
  // The value is already a percentage: 20 is shown as 20%.
  const int bonus = RoundToInt(info->GetMultiValue(info->userExpertState->lv));
  expertImg->SetSprite(expert->thum);
  buffStateText->SetText(
      Format(Localized("message_gold_buff_bonus_tip"), std::to_string(bonus) + "%"));
  if (!expert->expertAnims.empty()) {
    anim->Play(AnimationClip{.frames = expert->expertAnims.front().sprites});
  }
}

void TipCanvas::OpenTip(const TipState& state) {
  // The window must be active first, because SetTip and UpdateCanvas return at once while it is
  // not.
  SetActive(true);
  curTipState = &state;
  infoContainer->facilityType = state.facilityType;
  SetTip(state.stackedTip);
  UpdateCanvas();
}

void TipCanvas::SetTip(int tip) {
  if (!IsActive()) return;
  curDisplaytip = tip;
  tipText->SetText("<size=70><sprite=1></size> " + CurrencyLoader::ConvertPrice(tip));
}

void TipCanvas::UpdateCanvas() {
  // A state is first set by OpenTip. It points into TipMgr's own array, so it is not a copy.
  if (!IsActive() || !curTipState) return;
  infoContainer->UpdatePanel();
  goldPerMinBuffDisplayPanel->UpdatePanel();
}

void TipCanvas::OnClickedClose() {
  PlayClick();
  CloseTip();
}

void TipCanvas::OnClickedReceiveTip() {
  // The case may hold more or less than this by now. Collect limits the payment to what is there.
  TipMgr::Instance()->ReceiveTip(curTipState->facilityType, curDisplaytip);
  CloseTip();
}

void TipCanvas::OnClickedReceiveTipAd() {
  // Facility and amount are copied now, so the answer applies to the case the ad was started for,
  // even if the window has since been opened for another.
  const auto onAnswer = [this, fType = curTipState->facilityType,
                         tip = curDisplaytip](bool watched) {
    // An ad that was not watched to its reward pays nothing and leaves the window open.
    if (!watched) return;
    QuestLoader::Instance().AddMission(QuestMissionType::show_ad_count);
    TipMgr::Instance()->ReceiveTipAd(fType, tip);
    CloseTip();
  };
  AdMgr::Instance()->ShowRewardedVideoAds(AdsHelper::EPlacement::Tip_ad2x, {*this, onAnswer});
}
