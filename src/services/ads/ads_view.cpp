/*
 * Builds the ad interface: three popups, the ticket count on the HUD and the small ticket badge
 * for buttons. Each builder creates the nodes, stores pointers to the labels and images in the
 * component that will fill them, and wires the buttons to its handlers. The two offer popups share
 * their pair of buttons and put a badge on the second one. The texts that change from one opening
 * to the next are left empty here.
 */
#include "services/ads/ads_view.h"

#include "core/hud/hud_layout.h"
#include "core/hud/main_ui.h"
#include "core/text/text_loader.h"
#include "engine/ui/rect_transform.h"
#include "services/ads/ad_mgr.h"
#include "services/ads/ad_popups.h"
#include "ui_kit/kit.h"
#include "world/effects/effect_mgr.h"

using namespace kit;

namespace {

constexpr const char* kAdIcon = "icons/ad";
constexpr const char* kTicketIcon = "icons/ad_ticket";

// Puts the popup component on an overlay of its own and registers it with the PopupMgr, so a
// builder only has to fill in what the popup shows.
template <class Popup>
Popup& AddPopup(Node& scene, std::string name, Layer layer) {
  return PopupMgr::Instance()->Register(Overlay(scene, std::move(name), layer).Add<Popup>());
}

/// "Later" and "Watch ad". Returns the second.
template <class Popup>
Node& BuildOfferButtons(Node& body, Popup& popup) {
  // The handlers are looked up by name in the template argument, so a popup used here needs
  // OnClickedNo and OnClickedYes.
  Node& buttons = ButtonRow(body);
  TextButton(buttons, "NoBtn", Size(290, 124), Tone::grey, "word_later")
      .Calls(popup, &Popup::OnClickedNo);
  return PriceButton(buttons, "YesBtn", Size(450, 124), Tone::blue, kAdIcon, "word_watch_ad")
      .Calls(popup, &Popup::OnClickedYes)
      .node;
}

void BuildSuggestAd(Node& scene) {
  auto& popup = AddPopup<SuggestAdPopupCanvas>(scene, "SuggestAdPopup", Layer::popup);
  // Only its buttons close it: it opens under a finger that is still tapping a visitor.
  const Frame frame = Dialog(popup.GetNode()).WithoutClose();
  // The popup keeps pointers into the nodes built here, which have to live as long as it does.
  popup.titleText = &frame.title;
  Node& stage = Box(frame.body, "Picture", Square(360));
  Rays(stage, "Rays", Square(460));
  popup.bgImg = &Picture(stage, "Background", Square(360));
  popup.charImg = &Picture(stage, "Character", Square(320));
  popup.subText = &Paragraph(frame.body, "Text", kDialogWidth);

  const Amount reward =
      IconAmount(Inset(frame.body, "Reward", Size(460, 104)), "Amount", Fill(), {}, kHeading);
  popup.rewardImg = &reward.icon;
  popup.rewardText = &reward.text;
  // The badge hangs on the button that plays the ad, the one a ticket can replace.
  BuildAdTicketBadge(BuildOfferButtons(frame.body, popup));
}

void BuildAdYesOrNo(Node& scene) {
  auto& popup = AddPopup<AdYesOrNoPopupCanvas>(scene, "AdYesOrNoPopup", Layer::popup);
  // Closing the dialog counts as a refusal and answers fail, just like the "later" button.
  const Frame frame = Dialog(popup.GetNode()).ClosedBy(popup, &AdYesOrNoPopupCanvas::OnClickedNo);
  popup.titleText = &frame.title;
  popup.thumImg = &Medallion(frame.body, "Picture", Square(320));
  popup.subText = &Paragraph(frame.body, "Text", kDialogWidth);
  Node& watch = BuildOfferButtons(frame.body, popup);
  BuildAdTicketBadge(watch);
  // Kept so that the popup can reach the watch button, which shares its row with the free one.
  popup.yesBtnRectTr = watch.Get<RectTransform>();
  // Goes into the same row at the same size as the watch button, 450 by 124, so it can take its
  // place. It calls the same handler, so the caller gets success whether the offer was free or
  // not.
  popup.freeBtnObj =
      &TextButton(*watch.Parent(), "FreeBtn", Size(450, 124), Tone::yellow, "word_free")
           .Calls(popup, &AdYesOrNoPopupCanvas::OnClickedYes)
           .node;
}

void BuildAdTicket(Node& scene) {
  auto& popup = AddPopup<AdTicketPopupCanvas>(scene, "AdTicketPopup", Layer::adTicket);
  // Declining plays the ad, which nobody would expect of a close button.
  const Frame frame = Dialog(popup.GetNode(), "ad_ticket_title").WithoutClose();
  Node& picture = *Medallion(frame.body, "Picture", Square(320), kTicketIcon).GetNode().Parent();
  // Hangs on the medallion image's parent, beside the image and not inside it.
  popup.ticketCountText =
      &Text(picture, "Count", On(Anchor::bottomRight, {-30, 40}, {220, 80}), kTitle);
  Translate(Paragraph(frame.body, "Text", kDialogWidth), "message_ask_ad_ticket");
  PriceButton(frame.body, "YesBtn", Size(560, 124), Tone::green, kTicketIcon, "word_use_ticket")
      .Calls(popup, &AdTicketPopupCanvas::OnClickedYes);
  // This answer is fail, which here means that no ticket is spent, not that the player gives up
  // the reward.
  PriceButton(frame.body, "NoBtn", Size(560, 124), Tone::blue, kAdIcon, "word_watch_ad")
      .Calls(popup, &AdTicketPopupCanvas::OnClickedNo);
}

void ExplainTickets() {
  // The callback is empty because nothing waits for this popup to close.
  PopupMgr::Instance()->OpenPopup(PopupType::productInfo, Localized("ad_ticket_title"),
                                  Localized("message_ad_ticket_info"), Sprite(kTicketIcon),
                                  ResultCallback());
}

void BuildHudTicket(Node& hudCanvas) {
  Node& holder = Box(hudCanvas, "AdTickets", hud::kAdTicket);
  holder.Add<UIDestination>(UIDestinationType::ad_ticket);
  const Btn tile = IconTile(holder, "AdTicketBtn", Fill(), kTicketIcon);
  // The component sits on the holder and not on the tile it controls. The tile can then be hidden
  // while the component and the UIDestination stay active.
  auto& tickets = holder.Add<AdTicketBtn>();
  tickets.btnObj = &tile.node;
  tickets.ticketCountText =
      &Text(tile.node, "Count", At(Anchor::bottomRight, {-14, 16}, {90, 48}), Right(Outlined(36)));
  tickets.AddClickListner(ExplainTickets);
}

}  // namespace

// Uses the same component as the HUD tile but adds no click listener, as the badge only informs.
// The count is a child of the ticket picture, so hiding the picture hides both.
void BuildAdTicketBadge(Node& button) {
  Node& holder = Floating(Box(button, "AdTicketBadge", On(Anchor::topRight, {-44, 0}, {72, 72})));
  auto& tickets = holder.Add<AdTicketBtn>();
  tickets.btnObj = &Picture(holder, "Ticket", Fill(), kTicketIcon).GetNode();
  tickets.ticketCountText =
      &Text(*tickets.btnObj, "Count", On(Anchor::bottomRight, {0, 14}, {90, 44}), kCaption);
}

void BuildAds(Node& scene) {
  scene.AddChild("AdMgr").Add<AdMgr>();
  BuildSuggestAd(scene);
  BuildAdYesOrNo(scene);
  BuildAdTicket(scene);
  // Needs the main UI to exist already, since the ticket tile is added to its canvas.
  BuildHudTicket(MainUIMgr::Instance()->mainUICanvas->GetNode());
}
