/*
 * Lays out the puzzle's dialogs as node trees and gives each controller component pointers to the
 * widgets it will change later. A builder adds the overlay, then the component, then the dialog,
 * because the tap handlers need a component to call. The extra-turns offer and the results hang
 * under the puzzle area, while the limit popup hangs under the scene and is also registered with
 * `PopupMgr`. Nothing here decides what a tap does; that is left to the components' `OnClicked...`
 * methods.
 */
#include "kitchen/puzzle/enter_limit.h"
#include "kitchen/puzzle/ingredient_counters.h"
#include "kitchen/puzzle/puzzle_results.h"
#include "kitchen/puzzle/puzzle_view.h"
#include "services/ads/ads_view.h"
#include "ui_kit/kit.h"

using namespace kit;

namespace {

// The number only makes the node's name distinct. Picture and text start out blank, and the
// returned panel keeps pointers to both.
MatchGameTakenIngredientStatePanel& BuildResultRow(Node& row, size_t number) {
  Node& inset = Inset(row, fmt::format("Taken{}", number), Size(146, 200));
  auto& result = inset.Add<MatchGameTakenIngredientStatePanel>();
  result.thumImg = &Picture(inset, "Thum", At(Anchor::top, {0, -16}, {108, 108}));
  result.countText = &Text(inset, "CountText", Dock(Edge::bottom, 64, 8), kHeading);
  return result;
}

}  // namespace

MatchGameChargeCountCanvas& BuildMoreTurnsOffer(Node& area) {
  Node& screen = Overlay(area, "MoreTurnsCanvas", Layer::screen);
  auto& offer = screen.Add<MatchGameChargeCountCanvas>();
  const Frame frame = Dialog(screen, "word_out_of_turns");
  // A finger that is still drumming on the board must not decline the offer.
  frame.ClosedBy(offer, &MatchGameChargeCountCanvas::OnClickedClose).backdrop.OnTap({});

  Image& prize = Medallion(frame.body, "Prize", Square(280), "icons/turn");
  // Hung on the picture's parent, so the offset is measured from the parent's bottom right corner.
  // The amount is literal text, not read from a table, so it has to be kept in step by hand with
  // the turns that the offer gives.
  Text(*prize.GetNode().Parent(), "Amount", On(Anchor::bottomRight, {-20, 40}, {160, 100}),
       Outlined(80, kButter))
      .SetText("+5");
  Translate(Paragraph(frame.body, "InfoText", kDialogWidth), "message_match_game_more_turns");

  Node& buttons = ButtonRow(frame.body);
  TextButton(buttons, "NoBtn", kButtonSize, Tone::grey, "word_no")
      .Calls(offer, &MatchGameChargeCountCanvas::OnClickedClose);
  BuildAdTicketBadge(
      PriceButton(buttons, "AdBtn", kButtonSize, Tone::blue, "icons/ad", "word_watch_ad")
          .Calls(offer, &MatchGameChargeCountCanvas::OnClickedYes)
          .node);
  return offer;
}

MatchGameDoubleIngredientCanvas& BuildPuzzleResults(Node& area) {
  Node& screen = Overlay(area, "PuzzleResultsCanvas", Layer::screen);
  auto& results = screen.Add<MatchGameDoubleIngredientCanvas>();
  const Frame frame = Dialog(screen, "word_puzzle_results");
  results.closeBtn = &frame.close.GetNode();
  // The close button's state is read at the moment of the tap, not when the dialog is built.
  // Hiding `closeBtn` therefore also blocks closing through this handler.
  frame.OnClose([&results] {
    if (results.closeBtn->IsActive()) results.OnClickedClose();
  });
  // Set after the close handler, so that a tap beside the dialog does nothing here either.
  frame.backdrop.OnTap({});

  Medallion(frame.body, "Basket", Square(240), "icons/basket");
  Node& haul = Row(frame.body, "Haul", Size(kDialogWidth, 200), 12);
  // The rows are made before any puzzle's ingredients are known, hence the upper limit. If the
  // limit were 3, this would add Taken0, Taken1 and Taken2, in the same order as in the vector.
  for (size_t i = 0; i < MostIngredientsInAPuzzle(); ++i) {
    results.takenIngredientStatePanels.push_back(&BuildResultRow(haul, i));
  }
  results.infoText = &Paragraph(frame.body, "InfoText", kDialogWidth);

  results.btnsObj = &ButtonRow(frame.body);
  TextButton(*results.btnsObj, "ExitBtn", kButtonSize, Tone::green, "word_leave")
      .Calls(results, &MatchGameDoubleIngredientCanvas::OnClickedExit);
  // Kept apart from `btnsObj`, so that the ad button can be reached alone as well as with its
  // whole row.
  results.adBtn =
      &PriceButton(*results.btnsObj, "AdBtn", kButtonSize, Tone::blue, "icons/ad", "word_double_it")
           .Calls(results, &MatchGameDoubleIngredientCanvas::OnClickedYes)
           .node;
  BuildAdTicketBadge(*results.adBtn);
  return results;
}

void BuildEnterLimitPopup(Node& scene) {
  Node& screen = Overlay(scene, "EnterLimitPopup", Layer::popup);
  // `PopupMgr` must already exist when this runs, as its instance is used at once.
  auto& popup = PopupMgr::Instance()->Register(screen.Add<MatchGameEnterLimitPopupCanvas>());
  const Frame frame = Dialog(screen, "word_out_of_turns");
  frame.ClosedBy(popup, &MatchGameEnterLimitPopupCanvas::OnClickedClose);
  Medallion(frame.body, "Clock", Square(240), "icons/clock");
  popup.timerText = &Text(frame.body, "TimerText", Size(kDialogWidth, 70), kHeading);

  // No word is passed for this button; its label is handed to `crystalText` below, so the pay
  // component supplies the text.
  const Btn pay =
      PriceButton(ButtonRow(frame.body), "PayEnterBtn", kButtonSize, Tone::green, "icons/crystal");
  popup.matchGamePayEnterBtn = &pay.node.Add<MatchGamePayEnterBtn>();
  popup.matchGamePayEnterBtn->crystalText = &pay.label;
  pay.Calls(*popup.matchGamePayEnterBtn, &MatchGamePayEnterBtn::OnClickedBtn);
}

MatchGameEnterLimitPanel& BuildEnterLimitPanel(Node& parent, const Spot& spot) {
  Node& pill = Pill(parent, "EnterLimitPanel", spot);
  auto& panel = pill.Add<MatchGameEnterLimitPanel>();
  panel.timeText = &IconAmount(pill, "Wait", Fill(10), "icons/turn", kSmall).text;
  return panel;
}
