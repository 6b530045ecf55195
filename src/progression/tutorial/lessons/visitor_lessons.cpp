// The first rude visitor and the first special one. Both are tapped in the game itself.

#include "progression/tutorial/lessons/lesson_script.h"
#include "progression/tutorial/lessons/lessons.h"
#include "progression/tutorial/steps/driving_steps.h"

namespace {

constexpr float kWalkToDoorSec = 2.5f;

/// Lines 1 to 3 of either lesson, and then the tapping.
template <class TouchStep>
TouchStep& MeetVisitor(LessonScript& lesson) {
  lesson.GoTo(AreaType::bakery);
  lesson.Wait(kWalkToDoorSec);
  lesson.Say({Hazel(1)});

  const TutorialTarget visitor = [&steps = lesson.Steps()] {
    return steps.FindInChildren<TouchStep>()->FindVisitor();
  };
  lesson.Introduce(visitor, {Grandma(2), Grandma(3)});
  return lesson.Add<TouchStep>();
}

void WriteSkunk(Node& mgr) {
  LessonScript lesson(mgr, TutorialType::rude);
  lesson.Add<InviteRudeCustomerTutorialStep>().key = "rude_skunk";
  MeetVisitor<TouchRudeCustomerTutorialStep>(lesson);
  lesson.Wait(1);
  lesson.Say({Hazel(4), Grandma(5)});
}

void WriteGoose(Node& mgr) {
  LessonScript lesson(mgr, TutorialType::special_gold);
  const std::string goose = "special_goose";
  lesson.Add<InviteSpecialCustomerTutorialStep>().key = goose;
  // Her parting offer opens as she goes out, so nothing is said after it.
  MeetVisitor<TouchSpecialCustomerTutorialStep>(lesson).key = goose;
}

}  // namespace

void WriteVisitorLessons(Node& mgr) {
  WriteSkunk(mgr);
  WriteGoose(mgr);
}
