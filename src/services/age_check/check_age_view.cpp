/*
 * Builds the birth-year screen and the terms popup from kit parts, and ties their buttons to the
 * components that answer the taps. BuildCheckAge adds the manager first, then the age canvas,
 * whose address it keeps in the manager, and last the popup, which is registered with PopupMgr
 * instead. The picker is a scroll view whose row cells are handed to AgeSlotController.
 */
#include "services/age_check/check_age_view.h"

#include "engine/ui/rect_transform.h"
#include "services/age_check/age_slot_controller.h"
#include "services/age_check/check_age.h"
#include "ui_kit/kit.h"

using namespace kit;

namespace {

constexpr float kPickerWidth = 440;
constexpr float kRowHeight = AgeSlotController::kRowHeight;
constexpr float kPickerHeight = kRowHeight * AgeSlotController::kRowsShown;

// The cell component sits on the label's own node, so moving the cell moves its text too.
AgeSlotCellView& BuildCell(Node& content) {
  Label& year = Text(content, "Year", Size(kPickerWidth, kRowHeight), Inked(58));
  auto& cell = year.GetNode().Add<AgeSlotCellView>();
  cell.ageText = &year;
  return cell;
}

AgeSlotController& BuildPicker(Node& parent) {
  Node& ground = Inset(parent, "Picker", Size(kPickerWidth, kPickerHeight));
  Plate(ground, "Marker", Size(kPickerWidth + 36, kRowHeight + 4));

  Node& window = Box(ground, "Years");
  auto& view = window.Add<ScrollView>();
  // The scroll is not held at the content's ends, and a step of 0 keeps the mouse wheel from
  // moving it.
  view.edge = ScrollEdge::unbounded;
  view.wheelStep = 0;
  auto& picker = window.Add<AgeSlotController>();
  picker.scrollRect = &view;
  // One cell more than the rows that fit, because a scroll that rests between rows shows parts of
  // two. If three rows fit and the scroll is half a row off, two whole rows and two halves are in
  // view, which takes four cells.
  for (int i = 0; i <= AgeSlotController::kRowsShown; ++i) {
    picker.cellViews.push_back(&BuildCell(view.Content().GetNode()));
  }

  // The rows beside the marker are paler.
  for (const Edge edge : {Edge::top, Edge::bottom}) {
    Color veil = kSand;
    veil.a = 0.55f;
    // The veils are added after the window and so lie over it. They must not catch the pointer, or
    // a drag begun on a pale row would never reach the scroll view.
    Inset(ground, "Veil", Dock(edge, 2 * kRowHeight - 8), veil).Get<Image>()->raycastTarget = false;
  }
  return picker;
}

CheckAgeCanvas& BuildAgeCanvas(Node& scene) {
  auto& canvas = Overlay(scene, "CheckAgeCanvas", Layer::screen).Add<CheckAgeCanvas>();
  const Frame frame = Dialog(canvas.GetNode(), "word_welcome").WithoutClose();
  Translate(Paragraph(frame.body, "Text", kDialogWidth), "message_ask_birth_year");

  Node& row = Box(frame.body, "Choice", Size(kDialogWidth, kPickerHeight));
  canvas.slotController = &BuildPicker(row);
  ArrowButton(row, "UpBtn", On(Anchor::right, {-64, 90}, {112, 112}), Edge::top).OnTap([&canvas] {
    canvas.OnClickedUp();
  });
  ArrowButton(row, "DownBtn", On(Anchor::right, {-64, -90}, {112, 112}), Edge::bottom)
      .OnTap([&canvas] { canvas.OnClickedDown(); });
  // The negative x scale below mirrors the portrait left to right.
  Picture(row, "Hazel", On(Anchor::bottomLeft, {62, 110}, {240, 240}), "figures/hazel/portrait")
      .GetNode()
      .SetScale({-1, 1});

  TextButton(frame.body, "OkBtn", kButtonSize, Tone::green, "word_ok")
      .Calls(canvas, &CheckAgeCanvas::OnClickedOk);
  return canvas;
}

void BuildAgreePopup(Node& scene) {
  auto& popup = Overlay(scene, "AgreePopup", Layer::popup).Add<AgreePopupCanvas>();
  PopupMgr::Instance()->Register(popup);
  const Frame frame = Dialog(popup.GetNode()).WithoutClose();
  // The dialog is built without words; these two pointers let the popup fill in its title and
  // terms later.
  popup.titleText = &frame.title;
  popup.subText = &Paragraph(Stack(frame.body, "Terms", kDialogWidth), "Text", kDialogWidth - 72,
                             Left(Inked(34)));
  Node& buttons = ButtonRow(frame.body);
  TextButton(buttons, "NoBtn", kButtonSize, Tone::grey, "word_no")
      .Calls(popup, &AgreePopupCanvas::OnClickedNo);
  TextButton(buttons, "AgreeBtn", kButtonSize, Tone::green, "word_agree")
      .Calls(popup, &AgreePopupCanvas::OnClickedAgree);
}

}  // namespace

CheckAgeMgr& BuildCheckAge(Node& scene) {
  auto& mgr = scene.AddChild("CheckAgeMgr").Add<CheckAgeMgr>();
  mgr.ageCanvas = &BuildAgeCanvas(scene);
  BuildAgreePopup(scene);
  return mgr;
}
