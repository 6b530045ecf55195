/*
 * Builds the node trees of the common popups and ties them to their logic. A builder registers its
 * canvas, lays out the window, points the popup's fields at the new labels and images, and
 * connects any buttons to the click handlers. The popups write through those fields without
 * testing them, so a builder must set each one that its OpenCanvas uses.
 */
#include "core/popups/common_popups_view.h"

#include "core/popups/common_popups.h"
#include "engine/graphics/animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "ui_kit/kit.h"

using namespace kit;

namespace {

// PopupMgr::Start hides what has been registered by then, so build popups before it runs. A lookup
// returns the first match, so a second popup of the same kind would not be found.
template <class Popup>
Popup& AddPopup(Node& scene, std::string name, Layer layer = Layer::popup) {
  return PopupMgr::Instance()->Register(Overlay(scene, std::move(name), layer).Add<Popup>());
}

void BuildToast(Node& scene) {
  auto& toast = AddPopup<ToastPopupCanvas>(scene, "Toast", Layer::toast);
  // Lets taps through to whatever lies under the toast while it shows.
  toast.GetNode().Add<CanvasGroup>().blocksRaycasts = false;
  // Dark, so that it never reads as part of a cream window that it passes over.
  Node& pill = Pill(toast.GetNode(), "Pill", On(Anchor::bottom, {0, 440}, {0, 0}));
  pill.Get<Image>()->color = kInk;
  pill.Add<VerticalLayout>().SetPadding({48, 28});
  // The pill is given no size of its own; it follows the text plus the padding.
  pill.Add<SizeFitter>();
  PopIn(pill);
  toast.text = &Text(pill, "Text", Size(0, 0), Inked(38, kCream));
  toast.text->GetNode().Add<SizeFitter>(Fit::both, Vec2(0), Vec2(860, 0));
}

void BuildNotice(Node& scene) {
  auto& popup = AddPopup<NoticePopupCanvas>(scene, "NoticePopup");
  const Frame frame = Dialog(popup.GetNode(), "word_notice");
  // The frame's close button and the OK button share one handler, so both answer with success.
  frame.ClosedBy(popup, &NoticePopupCanvas::OnClickedClose);
  popup.infoText = &Paragraph(frame.body, "Text", kDialogWidth);
  TextButton(frame.body, "OkBtn", kButtonSize, Tone::green, "word_ok")
      .Calls(popup, &NoticePopupCanvas::OnClickedClose);
}

void BuildLoading(Node& scene) {
  // There is no button here: the timer started by OpenCanvas is what hides it.
  Node& canvas = AddPopup<LoadingPopupCanvas>(scene, "LoadingPopup", Layer::loading).GetNode();
  Backdrop(canvas, kCream);
  Image& hazel = Medallion(canvas, "Hazel", On(Anchor::center, {0, 90}, {460, 460}));
  hazel.GetNode().Add<Animator>().AddFigure("figures/hazel", {"walk"}, 0.2f).ShowOn(hazel);
  Caption(canvas, "Text", On(Anchor::center, {0, -220}, {900, 90}), "word_loading", kHeading);
}

void BuildBlock(Node& scene) {
  auto& popup = AddPopup<BlockPopupCanvas>(scene, "BlockPopup");
  // With neither title nor close button, the player cannot dismiss it; code has to.
  const Frame frame = Dialog(popup.GetNode()).WithoutTitle().WithoutClose();
  popup.infoText = &Paragraph(frame.body, "Text", kDialogWidth);
}

void BuildYesOrNo(Node& scene) {
  auto& popup = AddPopup<YesOrNoPopupCanavs>(scene, "YesOrNoPopup");
  // Closing the window counts as a no, so the caller still gets an answer.
  const Frame frame = Dialog(popup.GetNode()).ClosedBy(popup, &YesOrNoPopupCanavs::OnClickedNo);
  // The frame is a local value, but its title refers to a label in the scene, so the pointer
  // outlives this function.
  popup.titleText = &frame.title;
  popup.subText = &Paragraph(frame.body, "Text", kDialogWidth);
  Node& buttons = ButtonRow(frame.body);
  TextButton(buttons, "NoBtn", kButtonSize, Tone::grey, "word_no")
      .Calls(popup, &YesOrNoPopupCanavs::OnClickedNo);
  TextButton(buttons, "YesBtn", kButtonSize, Tone::green, "word_yes")
      .Calls(popup, &YesOrNoPopupCanavs::OnClickedYes);
}

void BuildPurchase(Node& scene) {
  auto& popup = AddPopup<PurchasePopupCanvas>(scene, "PurchasePopup");
  const Frame frame = Dialog(popup.GetNode()).ClosedBy(popup, &PurchasePopupCanvas::OnClickedNo);
  popup.titleText = &frame.title;
  // Ask scales and moves this image's own node, so a caller's placing affects the picture and not
  // the rest of the window.
  popup.thumImg = &Medallion(frame.body, "Picture", Square(360));
  popup.subText = &Paragraph(frame.body, "Text", kDialogWidth, kHeading);

  // Built without an icon, because SetPriceData sets it at each opening.
  const Amount price =
      IconAmount(Inset(frame.body, "Price", Size(460, 104)), "Amount", Fill(), {}, kHeading);
  popup.pricePanel = &price.node.Add<PurchasePopupPricePanel>();
  popup.pricePanel->currenyImg = &price.icon;
  popup.pricePanel->valueText = &price.text;

  Node& buttons = ButtonRow(frame.body);
  TextButton(buttons, "NoBtn", kButtonSize, Tone::grey, "word_later")
      .Calls(popup, &PurchasePopupCanvas::OnClickedNo);
  // Has no text key: SetBtnInfoText writes "watch ad" or "purchase" according to the price.
  const Btn yes = TextButton(buttons, "YesBtn", kButtonSize, Tone::green)
                      .Calls(popup, &PurchasePopupCanvas::OnClickedYes);
  // Reads the flag through the popup itself, so the colour follows each new opening: blue for an
  // ad, otherwise green. The captured reference needs the popup to live as long as the button.
  ToneWhile(yes, Tone::blue, [&popup] { return popup.asksForAd; });
  popup.yesBtn = &yes.button;
  popup.btnInfoText = &yes.label;
}

void BuildLackCurrency(Node& scene) {
  auto& popup = AddPopup<LackCurrenyPopupCanvas>(scene, "LackCurrencyPopup");
  const Frame frame = Dialog(popup.GetNode(), "word_not_enough");
  frame.ClosedBy(popup, &LackCurrenyPopupCanvas::OnClickedClose);
  popup.goldSprite = "icons/gold";
  popup.crystalSprite = "icons/crystal";
  // Needs goldSprite to be set already. Gold is just the starting picture, which OpenCanvas
  // replaces for crystals.
  popup.currencyImg = &Medallion(frame.body, "Picture", Square(280), popup.goldSprite);
  popup.valueText = &Paragraph(frame.body, "Text", kDialogWidth);
  TextButton(frame.body, "ShopBtn", Size(480, 124), Tone::yellow, "word_go_to_shop")
      .Calls(popup, &LackCurrenyPopupCanvas::OnClickedGoToShop);
}

void BuildCompletePurchase(Node& scene) {
  auto& popup = AddPopup<CompletePurchasePopUpCanvas>(scene, "CompletePurchasePopup");
  const Frame frame = Dialog(popup.GetNode(), "word_hooray");
  frame.ClosedBy(popup, &CompletePurchasePopUpCanvas::OnClickedClose);
  Node& stage = Box(frame.body, "Picture", Square(400));
  // At 520 the rays are larger than their box of 400, while the picture of 300 fits inside it.
  Rays(stage, "Rays", Square(520));
  popup.thumImg = &Picture(stage, "Thum", Square(300));
  popup.text = &Paragraph(frame.body, "Text", kDialogWidth);
  TextButton(frame.body, "OkBtn", kButtonSize, Tone::green, "word_ok")
      .Calls(popup, &CompletePurchasePopUpCanvas::OnClickedClose);
}

void BuildProductInfo(Node& scene) {
  auto& popup = AddPopup<ProductInfoPopupCanvas>(scene, "ProductInfoPopup");
  // The title comes with each opening, so no text key is given. The frame's close button is the
  // only way out, and it answers with success.
  const Frame frame = Dialog(popup.GetNode());
  frame.ClosedBy(popup, &ProductInfoPopupCanvas::OnClickedClose);
  popup.titleText = &frame.title;
  popup.thumImg = &Medallion(frame.body, "Picture", Square(320));
  popup.subText = &Paragraph(frame.body, "Text", kDialogWidth);
}

}  // namespace

void BuildPopupMgr(Node& scene) {
  // Must come first: AddPopup registers through PopupMgr::Instance() without testing for null.
  scene.AddChild("PopupMgr").Add<PopupMgr>();
  BuildToast(scene);
  BuildNotice(scene);
  BuildLoading(scene);
}

// Needs BuildPopupMgr to have run for this scene.
void BuildCommonPopups(Node& scene) {
  BuildProductInfo(scene);
  BuildYesOrNo(scene);
  BuildPurchase(scene);
  BuildCompletePurchase(scene);
  BuildLackCurrency(scene);
  BuildBlock(scene);
  // Has nothing to show, but being registered keeps OpenPopup from logging a missing popup.
  AddPopup<LockedPopupCanvas>(scene, "LockedPopup");
}
