/*
 * Runs the ad popups and the button that shows the player's tickets. Each popup keeps the callback
 * it was opened with and answers it from Close with the player's choice. The ticket and yes-or-no
 * popups hold one question at a time, while suggested ads queue and follow one another. The ticket
 * button redraws itself when it hears of a watched ad or an added ticket.
 */
#include "services/ads/ad_popups.h"

#include "core/events/listener_mgr.h"
#include "core/player/user.h"
#include "core/sound/sound_mgr.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "world/wealth/currency_catalogue.h"

namespace {

int TicketCount() { return User::Instance().userData.adTicket; }

void ShowIfAny(Image& image, const Sprite& sprite) {
  // Disables only the image, not its node, and leaves the old sprite in place; ShowNext reads the
  // enabled state afterwards.
  image.SetEnabled(static_cast<bool>(sprite));
  if (sprite) image.SetSprite(sprite);
}

}  // namespace

void AdTicketPopupCanvas::OpenCanvas(ResultCallback callback) {
  // Without a ticket the popup never opens and the caller gets fail at once.
  if (TicketCount() <= 0) return callback(CallbackResult::fail);
  ActiveCanvas(true);
  endCallback = std::move(callback);
  ticketCountText->SetText(fmt::format("x{}", TicketCount()));
}

void AdTicketPopupCanvas::Close(CallbackResult result) {
  // The answer runs while the popup is still active, before it is hidden below.
  endCallback.Take()(result);
  PlayClick();
  ActiveCanvas(false);
}

void AdYesOrNoPopupCanvas::OpenCanvas(Text title, Text text, const Sprite& picture,
                                      ResultCallback callback) {
  ActiveCanvas(true);
  endCallback = std::move(callback);
  thumImg->SetSprite(picture);
  titleText->SetText(title);
  subText->SetText(text);
  // Resets the buttons to the ordinary yes, so a free offer must call ShowAsFree after opening.
  ShowAsFree(false);
}

void AdYesOrNoPopupCanvas::ShowAsFree(bool free) {
  yesBtnRectTr->SetActive(!free);
  freeBtnObj->SetActive(free);
}

void AdYesOrNoPopupCanvas::Close(CallbackResult result) {
  PlayClick();
  ActiveCanvas(false);
  // Runs after the popup is hidden, so a callback that opens it again is not closed straight away.
  endCallback.Take()(result);
}

void SuggestAdPopupCanvas::OpenCanvas(const Sprite& background, const Sprite& character, Text title,
                                      Text text, const RewardData& reward,
                                      ResultCallback callback) {
  // Every offer goes through the queue, even when nothing is showing; ShowNext then takes it out
  // at once.
  suggestAdInfos.push_back({background, character, title, text, reward, std::move(callback)});
  ShowNext();
}

void SuggestAdPopupCanvas::ShowNext() {
  // An offer on screen is left alone. Those behind it wait until Close calls this again.
  if (IsActive() || suggestAdInfos.empty()) return;
  ActiveCanvas(true);
  curSuggesAdInfo = std::move(suggestAdInfos.front());
  suggestAdInfos.pop_front();

  ShowIfAny(*bgImg, curSuggesAdInfo->bgSprite);
  ShowIfAny(*charImg, curSuggesAdInfo->charSprite);
  // The parent holds the pictures, so it is hidden when there is neither background nor character.
  charImg->GetNode().Parent()->SetActive(bgImg->IsEnabled() || charImg->IsEnabled());
  titleText->SetText(curSuggesAdInfo->titleStr);
  subText->SetText(curSuggesAdInfo->contentsStr);
  ShowReward(curSuggesAdInfo->rewardData);
}

void SuggestAdPopupCanvas::ShowReward(const RewardData& reward) {
  if (reward.rewardType != RewardType::gold && reward.rewardType != RewardType::crystal) return;
  const bool gold = reward.rewardType == RewardType::gold;
  rewardImg->SetSprite(
      CurrencyLoader::Instance().GetIcon(gold ? Currency::gold : Currency::crystal));
  rewardText->SetText(reward.rewardValue);
}

void SuggestAdPopupCanvas::Close(CallbackResult result) {
  PlayClick();
  // Runs while the popup is still active, so an offer made by the callback only queues; ShowNext
  // below picks it up in turn.
  if (curSuggesAdInfo) curSuggesAdInfo->endCallback(result);
  ActiveCanvas(false);
  // Must come before ShowNext, which stores the next offer in the same member.
  curSuggesAdInfo.reset();
  ShowNext();
}

void AdTicketBtn::Awake() {
  CommonBtn::Awake();
  for (const ListenerType event : {ListenerType::watched_ad, ListenerType::add_ticket}) {
    ListenerMgr::Instance()->AddListener(event, *this, [this] { UpdateUI(); });
  }
}

// Switches the inner button object and not this component's own node.
void AdTicketBtn::ActiveUI(bool active) { btnObj->SetActive(active); }

void AdTicketBtn::UpdateUI() {
  ActiveUI(TicketCount() > 0);
  // Written even at zero, when the button is hidden, so no old count is left behind.
  ticketCountText->SetText(std::to_string(TicketCount()));
}
