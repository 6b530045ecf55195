#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/scene/node.h"
#include "progression/tutorial/overlays/tutorial_data.h"
#include "progression/tutorial/tutorial_type.h"
#include "world/areas/area_type.h"

/// A line of a lesson. Its text is that of the key "t_<tutorial>_<number>".
struct Line {
  bool byHazel;
  int number;
};

constexpr Line Hazel(int number) { return {true, number}; }
constexpr Line Grandma(int number) { return {false, number}; }

/// Which of the two boxes a line takes: choose the one that leaves its target in view.
enum class LineBox { top, bottom };

/// Writes one tutorial into the scene. Each call adds a step.
class LessonScript {
 public:
  LessonScript(Node& tutorialMgr, TutorialType type);

  /// The parent of the steps.
  Node& Steps() const { return lesson_; }

  /// A step of any kind, for the caller to fill in.
  template <class Step>
  Step& Add() {
    Step& step = lesson_.AddChild("Step").Add<Step>();
    step.GetNode().SetName(step.Kind());
    return step;
  }
  /// The same for the kinds on the touch overlay, with the usual look.
  template <class Step>
  Step& AddTouch(TutorialTarget target = {}) {
    Step& step = Add<Step>();
    step.touchData = Hole(std::move(target));
    return step;
  }

  void Say(std::initializer_list<Line> lines);
  void Explain(TutorialTarget target, std::initializer_list<Line> lines);
  /// The same for a character of the world, whose position is between its feet.
  void Introduce(TutorialTarget character, std::initializer_list<Line> lines);
  void PointAt(TutorialTarget target, Line line);
  // These two have the player tap a button, and then press it.
  void Tap(Node* button);
  void Tap(Node* button, Line line, LineBox box);
  /// Celebrates a control that has just appeared.
  void Reveal(Node* control);
  void Wait(float seconds);
  void WaitForWindow();
  void GoTo(AreaType area);

  /// A line that asks for a tap, for the steps that find their own target.
  TutorialDialogueWithTouchData Prompt(Line line, LineBox box, Vec2 size = {0, 0}) const;
  /// The control whose path ends like this. One that the scene lacks is an error, and null.
  Node* Find(std::string_view path) const;
  /// The same within one screen.
  Node* Find(const Node& screen, std::string_view path) const;

 private:
  static TutorialTouchData Hole(TutorialTarget target);
  TutorialLines Lines(std::initializer_list<Line> lines, bool withListener) const;

  Node& lesson_;
  TutorialType type_;
};
