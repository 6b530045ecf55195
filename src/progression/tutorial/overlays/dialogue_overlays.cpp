/*
 * Types tutorial lines into one of two boxes and runs a callback when the dialogue is over.
 * StartDialogue sets up the highlight, where there is one, and hands the lines to StartLines.
 * ShowLine then starts a typing routine, which goes on through the same method as the player's
 * tap. They share the index and the present box, so a box must be chosen before a line is shown.
 * After the last line an overlay finishes, except the one that asks for a tap, which waits for it.
 */
#include "progression/tutorial/overlays/dialogue_overlays.h"

#include "core/sound/sound_mgr.h"
#include "core/text/text_loader.h"
#include "engine/graphics/animator.h"
#include "engine/graphics/screen.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_queries.h"

namespace {

constexpr float kReadingSec = 3;

void ShowCharacter(Image& image, Animator& anim, const Sprite& sprite, bool speaks) {
  image.SetSprite(sprite).SetEnabled(static_cast<bool>(sprite));
  anim.SetTrigger(speaks ? "active" : "idle");
}

}  // namespace

void TutorialDialogueBox::SetLine(const TutorialDialogueData& line) {
  const bool leftSpeaks = line.direction == TutorialDialogueDirection::left;
  ShowCharacter(*leftCharImg, *leftAnim, line.leftCharSprite, leftSpeaks);
  ShowCharacter(*rightCharImg, *rightAnim, line.rightCharSprite, !leftSpeaks);
  dialogueText->SetText(Localized(line.text));
  // A box without a name label has no tails either, so this one test covers all three.
  if (!nameText) return;

  nameText->SetText(Localized(line.name));
  leftTailObj->SetActive(leftSpeaks);
  rightTailObj->SetActive(!leftSpeaks);
}

void TypingTutorialCanvas::StartLines(TutorialLines lines, bool inTopBox, Action callback) {
  lines_ = std::move(lines);
  endCallback = std::move(callback);
  idx = 0;
  UseBox(inTopBox);
  ActiveCanvas(true);
  ShowLine();
}

void TypingTutorialCanvas::UseBox(bool top) {
  // Slot 0 is the upper box and slot 1 the lower. An overlay may leave one empty, but not the one
  // asked for here.
  box_ = dialogueObj[top ? 0 : 1];
  for (TutorialDialogueBox* box : dialogueObj) {
    if (box) box->SetActive(box == box_);
  }
}

// Moves only if the present box is covered and the other is free. With both covered the line stays
// where it is; otherwise it would jump to and fro at each call. Both boxes must exist.
void TypingTutorialCanvas::KeepClearOf(const Rect& area) {
  const auto covers = [&area](const TutorialDialogueBox* box) {
    return ScreenRectOf(box->GetNode()).Overlaps(area);
  };
  if (!covers(box_) || std::ranges::all_of(dialogueObj, covers)) return;

  // The other box gets the whole line anew, so the count of letters shown is carried across. The
  // routine looks up the present box for each letter and goes on typing there.
  const int typed = box_->dialogueText->VisibleCharacters();
  UseBox(box_ != dialogueObj[0]);
  box_->SetLine(lines_[idx]);
  box_->dialogueText->SetVisibleCharacters(typed);
  // The mark belongs to the box, so it is set again from the button, which both boxes share.
  AllowNext(nextBtn->IsInteractable());
}

void TypingTutorialCanvas::ShowLine() {
  // Ends the last line's typing or reading pause. After a tap that pause would otherwise run out
  // later and skip a line.
  StopAllRoutines();
  AllowNext(false);
  if (idx >= lines_.size()) return OnLinesOver();
  box_->SetLine(lines_[idx]);
  StartRoutine(TypeLine());
}

Routine TypingTutorialCanvas::TypeLine() {
  // Shows one more letter each frame, so 40 letters take 40 frames. An empty text passes straight
  // through.
  for (int typed = 0; typed < box_->dialogueText->CharacterCount(); ++typed) {
    box_->dialogueText->SetVisibleCharacters(typed + 1);
    co_await NextFrame();
  }
  // A tap prompt of a single line skips the pause, so its hole takes taps as soon as the line is
  // typed.
  if (WaitsAfterLine()) {
    AllowNext(true);
    co_await Seconds(kReadingSec);
  }
  OnClickedNextBtn();
}

void TypingTutorialCanvas::AllowNext(bool allow) {
  nextBtn->SetInteractable(allow);
  box_->nextMarkObj->SetActive(allow);
}

void TypingTutorialCanvas::OnClickedNextBtn() {
  // With two lines, going to the second clicks here. Going past it does not, because Finish plays
  // its own click.
  if (++idx < lines_.size()) PlayClick();
  ShowLine();
}

// Hidden first: the next step may show this same overlay.
void TypingTutorialCanvas::Finish() {
  PlayClick();
  ActiveCanvas(false);
  // The callback is taken out before it is called, so it can start this overlay again with a new
  // one.
  endCallback.Take()();
}

bool TypingTutorialCanvas::IsLowOnScreen(const TutorialTarget& target) {
  const Node* node = target.Find();
  // On a screen 1920 high, a centre at 900 is below 960 and gives the upper box. A target that is
  // not found gives the lower one.
  return node && ScreenRectOf(*node).Center().y < Screen::Size().y / 2;
}

void DialogueTutorialCanvas::StartDialogue(Action callback) {
  StartLines(tutorialDialogueDatas, false, std::move(callback));
}

void DialogueWithFocusTutorialCanvas::StartDialogue(Action callback) {
  highlight->SetShape(data.maskSprite, 1);
  highlight->Show(data.targetRectTr, data.size, false);
  StartLines(data.tutorialDialogueDatas, IsLowOnScreen(data.targetRectTr), std::move(callback));
}

void DialogueWithFocusTutorialCanvas::Update() {
  KeepClearOf(ScreenRectOf(highlight->touchImg->GetNode()));
}

void DialogueWithPointerTutorialCanvas::StartDialogue(Action callback) {
  highlight->Show(data.targetRectTr, {0, 0}, true);
  StartLines(data.tutorialDialogueDatas, IsLowOnScreen(data.targetRectTr), std::move(callback));
}

void DialogueWithTouchTutorialCanvas::SetData(TutorialDialogueWithTouchData touch) {
  data = std::move(touch);
  bgImg->color = data.bgColor;
}

void DialogueWithTouchTutorialCanvas::StartDialogue(Action callback) {
  // The overlay is used again, so the leave given by its last showing must be withdrawn before new
  // lines start.
  ableToTouch = false;
  highlight->SetShape(data.maskSprite, data.pixelPerUnit);
  highlight->Show(data.targetTr, data.size, data.usePointer);
  StartLines(data.tutorialDialogueDatas, data.displayTopDialogue, std::move(callback));
}

void DialogueWithTouchTutorialCanvas::OnClickedTouchBtn() {
  // Taps that come before the last line is done are dropped, not kept for later.
  if (ableToTouch) Finish();
}
