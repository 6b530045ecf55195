// Hiring the first expert, seeing his skill, and drawing the first waiter.

#include "characters/experts/expert.h"
#include "characters/experts/expert_mgr.h"
#include "characters/staff/employ_canvas.h"
#include "characters/staff/employ_mgr.h"
#include "characters/staff/expert_window.h"
#include "characters/staff/staff_panels.h"
#include "characters/staff/waiter_draw.h"
#include "progression/tutorial/lessons/lesson_script.h"
#include "progression/tutorial/lessons/lessons.h"
#include "progression/tutorial/steps/driving_steps.h"
#include "progression/tutorial/steps/touch_steps.h"

namespace {

/// The quest that starts the first of these lessons pays his price.
constexpr const char* kFirstExpert = "expert_rooster";

// Adds a step in which the player taps the screen's own button; nothing closes while the lesson is
// written. The search stays within the given screen, since several have a button at this path.
void Close(LessonScript& lesson, const Component& screen) {
  lesson.Tap(lesson.Find(screen.GetNode(), "Window/CloseBtn"));
}

void WriteHiring(Node& mgr) {
  LessonScript lesson(mgr, TutorialType::open_employ);
  // The manager's canvases are read while the lesson is written, so the staff screens have to be
  // built before it.
  const EmployMgr& staff = *EmployMgr::Instance();
  Node* door = lesson.Find("StaffBtn");
  lesson.GoTo(AreaType::bakery);
  lesson.Reveal(door);
  lesson.Say({Hazel(1), Grandma(2)});
  lesson.AddTouch<TouchEmployBtnTutorialStep>(door);
  lesson.WaitForWindow();
  // The step gets a key and no node, so it is left to find the expert's entry itself when it
  // plays.
  lesson.AddTouch<TouchExpertTutorialStep>().expertKey = kFirstExpert;
  lesson.WaitForWindow();
  lesson.Tap(&staff.expertInfoCanvas->purchaseBtn->GetNode(), Hazel(3), LineBox::top);
  lesson.Wait(1);
  // The windows close in the reverse of the order in which they opened: first the expert's, then
  // the staff screen from which it was reached.
  Close(lesson, *staff.expertInfoCanvas);
  Close(lesson, *staff.employCanvas);
  lesson.WaitForWindow();
  lesson.Explain(lesson.Find("MainQuestPanel"), {Grandma(4)});
}

void WriteSkill(Node& mgr) {
  LessonScript lesson(mgr, TutorialType::expert);
  lesson.GoTo(AreaType::bakery);
  lesson.Wait(1);
  // The target is a function and not a node, so the expert need not exist when the lesson is
  // written. It is looked up by key when the target is resolved, and null stands for an expert who
  // is not there.
  lesson.Introduce(
      []() -> Node* {
        const Expert* crier = ExpertMgr::Instance()->GetExpert(kFirstExpert);
        return crier ? &crier->GetNode() : nullptr;
      },
      {Grandma(1)});
  lesson.Add<ExpertExecuteSkillTutorialStep>().expertKey = kFirstExpert;
  // Leaves three seconds for the skill to be seen before the two talk about it.
  lesson.Wait(3);
  lesson.Say({Hazel(2), Grandma(3)});
}

void WriteDraw(Node& mgr) {
  LessonScript lesson(mgr, TutorialType::employee);
  const EmployMgr& staff = *EmployMgr::Instance();
  const Node& screen = staff.employCanvas->GetNode();
  lesson.GoTo(AreaType::bakery);
  lesson.Say({Hazel(1), Grandma(2)});
  lesson.AddTouch<TouchEmployBtnTutorialStep>(lesson.Find("StaffBtn"));
  lesson.WaitForWindow();
  // The tab comes before the draw button, with a wait between them, so that its page is open when
  // the button is pointed at.
  lesson.Tap(lesson.Find(screen, "DrawTab"), Grandma(3), LineBox::bottom);
  lesson.WaitForWindow();
  lesson.Tap(lesson.Find(screen, "DrawBtn"), Hazel(4), LineBox::top);
  lesson.Wait(2);
  // The portrait's node is fixed now, while the draw two steps earlier decides whom the player has
  // picked.
  lesson.Explain(staff.pickedEmployeeCanvas->portrait->GetNode(), {Hazel(5)});
  Close(lesson, *staff.pickedEmployeeCanvas);
  Close(lesson, *staff.employCanvas);
  lesson.WaitForWindow();
  lesson.Say({Grandma(6)});
}

}  // namespace

// Each of the three opens a script of its own, so the line numbers start from 1 in each.
void WriteStaffLessons(Node& mgr) {
  WriteHiring(mgr);
  WriteSkill(mgr);
  WriteDraw(mgr);
}
