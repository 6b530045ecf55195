/*
 * Turns a lesson's short calls into step components under one node, in the order of the calls.
 * Lines makes the texts and poses, Hole and Prompt add the usual look of the touch overlays, and
 * the public calls put the result into a new step. No step is played here: a button press is
 * stored as an action for later. Find does run at once, so a control must exist when its lesson is
 * written.
 */
#include "progression/tutorial/lessons/lesson_script.h"

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "progression/tutorial/steps/dialogue_steps.h"
#include "progression/tutorial/steps/driving_steps.h"
#include "progression/tutorial/steps/touch_steps.h"
#include "ui_kit/theme.h"

namespace {

constexpr const char* kHoleShape = "ui/round";
constexpr Vec2 kCharacterMiddle{0, 0.75f};
constexpr Vec2 kCharacterSize{170, 200};
constexpr float kWindowOpeningSec = 0.4f;

// Only the pointer is kept, and it is followed when the action runs. The node must be there and
// still have its Button at that time.
Action Press(Node* button) {
  return [button] { button->Get<Button>()->Invoke(); };
}

// Hazel speaking gives "figures/hazel/active_0", and Hazel listening "figures/hazel/idle_0".
Sprite Pose(const std::string& figure, bool speaks) {
  return "figures/" + figure + (speaks ? "/active_0" : "/idle_0");
}

}  // namespace

LessonScript::LessonScript(Node& tutorialMgr, TutorialType type)
    : lesson_(tutorialMgr.AddChild(NameOf(type))), type_(type) {
  lesson_.Add<Tutorial>(type);
}

// With a listener both figures get a sprite, the silent one in its idle pose. Without one the
// other sprite stays empty, and the dialogue box hides that figure. Hazel is on the left and
// Grandma on the right in either case.
TutorialLines LessonScript::Lines(std::initializer_list<Line> lines, bool withListener) const {
  TutorialLines spoken;
  for (const auto [byHazel, number] : lines) {
    TutorialDialogueData& line = spoken.emplace_back();
    if (byHazel || withListener) line.leftCharSprite = Pose("hazel", byHazel);
    if (!byHazel || withListener) line.rightCharSprite = Pose("grandma", !byHazel);
    line.name = byHazel ? "hazel_name" : "grandma_name";
    line.text = fmt::format("t_{}_{}", type_, number);
    line.direction = byHazel ? TutorialDialogueDirection::left : TutorialDialogueDirection::right;
  }
  return spoken;
}

TutorialTouchData LessonScript::Hole(TutorialTarget target) {
  return {.targetTr = std::move(target), .maskSprite = kHoleShape, .bgColor = kit::kDim};
}

// The target and the click action stay unset. Tap adds both afterwards, while other callers leave
// the target to their step.
TutorialDialogueWithTouchData LessonScript::Prompt(Line line, LineBox box, Vec2 size) const {
  return {.tutorialDialogueDatas = Lines({line}, false),
          .maskSprite = kHoleShape,
          .size = size,
          .bgColor = kit::kDim,
          .usePointer = true,
          .displayTopDialogue = box == LineBox::top};
}

void LessonScript::Say(std::initializer_list<Line> lines) {
  Add<DialogueTutorialStep>().tutorialDialogueDatas = Lines(lines, true);
}

void LessonScript::Explain(TutorialTarget target, std::initializer_list<Line> lines) {
  Add<DialogueWithFocusTutorialStep>().data = {Lines(lines, false), std::move(target), kHoleShape};
}

void LessonScript::Introduce(TutorialTarget character, std::initializer_list<Line> lines) {
  // The target came by value, so the caller's own is unchanged. The offset lifts the hole from
  // between the feet to the body.
  character.offset = kCharacterMiddle;
  Add<DialogueWithFocusTutorialStep>().data = {Lines(lines, false), std::move(character),
                                               kHoleShape, kCharacterSize};
}

void LessonScript::PointAt(TutorialTarget target, Line line) {
  Add<DialogueWIthPointerTutorialStep>().data = {Lines({line}, false), std::move(target)};
}

void LessonScript::Tap(Node* button) {
  AddTouch<TouchTutorialStep>(button).onClickedEvent = Press(button);
}

void LessonScript::Tap(Node* button, Line line, LineBox box) {
  TutorialDialogueWithTouchData& data = Add<DialogueWithTouchTutorialStep>().data;
  // This replaces the whole of the data, so the target and the action must be set after it or they
  // would be lost.
  data = Prompt(line, box);
  data.targetTr = button;
  data.onClickedEvent = Press(button);
}

void LessonScript::Reveal(Node* control) {
  auto& step = Add<ScaleEffectTutorialStep>();
  step.targetPanelTr = control;
  step.sizeUp = 1.3f;
  step.speedSec = 0.28f;
  step.ease = Ease::OutQuad;
  step.repeatCount = 2;
}

void LessonScript::Wait(float seconds) { Add<WaitSecTutorialStep>().sec = seconds; }

void LessonScript::WaitForWindow() { Wait(kWindowOpeningSec); }

void LessonScript::GoTo(AreaType area) { Add<MoveToAreaTutorialStep>().areaType = area; }

Node* LessonScript::Find(std::string_view path) const { return Find(Scenes::Root(), path); }

// A missing control is logged with the lesson and the path, and null is returned instead of
// stopping, so the remaining steps still get written.
Node* LessonScript::Find(const Node& screen, std::string_view path) const {
  Node* control = screen.Find(path);
  if (!control) Log::Error("The tutorial {} points at {}, which the scene lacks", type_, path);
  return control;
}
