#pragma once

#include <array>

#include "engine/scene/routine.h"
#include "progression/tutorial/overlays/tutorial_data.h"
#include "progression/tutorial/tutorial_canvas.h"

class Animator;
class Button;
class Graphic;
class Label;

/// The box in which a line appears, and the two characters behind it.
class TutorialDialogueBox : public Component {
 public:
  void SetLine(const TutorialDialogueData& line);

  Image* leftCharImg = nullptr;
  Image* rightCharImg = nullptr;
  Animator* leftAnim = nullptr;
  Animator* rightAnim = nullptr;
  Label* dialogueText = nullptr;
  /// Shown while a tap would bring the next line.
  Node* nextMarkObj = nullptr;
  // Only the plain dialogue's box has these.
  Label* nameText = nullptr;
  Node* leftTailObj = nullptr;
  Node* rightTailObj = nullptr;
};

/// Types lines one after another. A typed line goes on at a tap, or by itself after a while.
class TypingTutorialCanvas : public TutorialCanvas {
 public:
  using TutorialCanvas::TutorialCanvas;

  void OnClickedNextBtn();

  /// The upper box and the lower one.
  std::array<TutorialDialogueBox*, 2> dialogueObj{};
  Button* nextBtn = nullptr;

 protected:
  void StartLines(TutorialLines lines, bool inTopBox, Action callback);
  /// Whether a typed line waits to be read before the dialogue goes on.
  virtual bool WaitsAfterLine() const { return true; }
  virtual void OnLinesOver() { Finish(); }
  void Finish();
  /// Takes the present line to the other box if its own lies over that part of the screen.
  void KeepClearOf(const Rect& area);
  /// Whether the upper box is the one that leaves this target in view.
  static bool IsLowOnScreen(const TutorialTarget& target);

 private:
  void UseBox(bool top);
  void ShowLine();
  Routine TypeLine();
  void AllowNext(bool allow);

  TutorialLines lines_;
  TutorialDialogueBox* box_ = nullptr;
  size_t idx = 0;
  Action endCallback;
};

/// Two characters talk.
class DialogueTutorialCanvas : public TypingTutorialCanvas {
 public:
  static constexpr auto kKind = TutorialCanvasType::dialogue;
  DialogueTutorialCanvas() : TypingTutorialCanvas(kKind) {}

  void SetData(TutorialLines lines) { tutorialDialogueDatas = std::move(lines); }
  void StartDialogue(Action callback);

  TutorialLines tutorialDialogueDatas;
};

/// Talks about one thing, and dims the rest.
class DialogueWithFocusTutorialCanvas : public TypingTutorialCanvas {
 public:
  static constexpr auto kKind = TutorialCanvasType::dialogue_with_focus;
  DialogueWithFocusTutorialCanvas() : TypingTutorialCanvas(kKind) {}

  void SetData(TutorialDialogueWithFocusData focus) { data = std::move(focus); }
  void StartDialogue(Action callback);

  TutorialDialogueWithFocusData data;
  TutorialHighlight* highlight = nullptr;

 private:
  /// The thing may be a visitor who walks about.
  void Update() override;
};

/// Talks about one thing, and points at it.
class DialogueWithPointerTutorialCanvas : public TypingTutorialCanvas {
 public:
  static constexpr auto kKind = TutorialCanvasType::dialogue_with_pointer;
  DialogueWithPointerTutorialCanvas() : TypingTutorialCanvas(kKind) {}

  void SetData(TutorialDialogueWithPointerData pointer) { data = std::move(pointer); }
  void StartDialogue(Action callback);

  TutorialDialogueWithPointerData data;
  TutorialHighlight* highlight = nullptr;
};

/// Asks for a tap in its hole, which counts once all the lines have been shown.
class DialogueWithTouchTutorialCanvas : public TypingTutorialCanvas {
 public:
  static constexpr auto kKind = TutorialCanvasType::dialogue_with_touch;
  DialogueWithTouchTutorialCanvas() : TypingTutorialCanvas(kKind) {}

  void SetData(TutorialDialogueWithTouchData touch);
  void StartDialogue(Action callback);
  void OnClickedTouchBtn();

  TutorialDialogueWithTouchData data;
  Graphic* bgImg = nullptr;
  TutorialHighlight* highlight = nullptr;
  bool ableToTouch = false;

 private:
  bool WaitsAfterLine() const override { return data.tutorialDialogueDatas.size() > 1; }
  void OnLinesOver() override { ableToTouch = true; }
};
