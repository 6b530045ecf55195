// A new game: the story, a first customer, a second table, and how to bring more customers.

#include "progression/tutorial/lessons/lesson_script.h"
#include "progression/tutorial/lessons/lessons.h"
#include "progression/tutorial/steps/dialogue_steps.h"
#include "progression/tutorial/steps/driving_steps.h"
#include "progression/tutorial/steps/touch_steps.h"
#include "world/areas/area_scene.h"

namespace {

constexpr Vec2 kCoinSize{96, 96};

// Invites a single customer and follows the visit through to the payment, which the later table
// lesson comes after.
void ServeFirstCustomer(LessonScript& lesson) {
  auto& invite = lesson.Add<InviteTutorialStep>();
  invite.customKey = "rabbit";
  invite.count = 1;
  lesson.Add<WaitOrderTutorialStep>();
  // The customer is invited only when the lesson plays, so there is no node to name yet. The
  // prompt goes without a target, and the step has to find it.
  lesson.Add<WaitTakeOrderTutorialStep>().data = lesson.Prompt(Hazel(4), LineBox::top);
  lesson.Add<PickUpGoldTutorialStep>();
  lesson.Add<WaitPayTutorialStep>().data = lesson.Prompt(Grandma(5), LineBox::top, kCoinSize);
}

// The steps go from one window into the next, so a wait for the opening stands between each touch
// and the one that needs the new window.
void BuySecondTable(LessonScript& lesson) {
  lesson.Say({Hazel(6), Grandma(7)});
  // Searched within the bakery's own canvas, so that a button of the same name elsewhere is not
  // taken.
  lesson.AddTouch<TouchInteriorBtnTutorialStep>(
      lesson.Find(AreaCanvasNode(AreaType::bakery), "InteriorBtn"));
  lesson.WaitForWindow();
  lesson.AddTouch<SelectInteriorCategoryTutorialStep>().interiorPlaceType =
      InteriorPlaceType::table_1;
  lesson.WaitForWindow();
  lesson.AddTouch<PurchaseInteriorTutorialStep>().interiorKey = "table_rustic";
  lesson.WaitForWindow();
  lesson.AddTouch<PurchasePopupYesTutorialStep>();
  lesson.Add<UpdateAreaTutorialStep>();
  lesson.Wait(1.5f);
  lesson.Say({Hazel(8)});
  // Find goes by the end of a path, so the parent's name is given to single out this Follow.
  lesson.Explain(lesson.Find("StateCanvas/Follow"), {Grandma(9)});
}

void InviteCrowd(LessonScript& lesson) {
  lesson.PointAt(lesson.Find("InviteBtn"), Hazel(10));
  lesson.Tap(lesson.Find("AdInviteBtn"), Grandma(11), LineBox::top);
  lesson.Add<FreeInviteTutorialStep>().data = lesson.Prompt(Grandma(12), LineBox::top);
  lesson.Wait(4);
  lesson.PointAt(lesson.Find("WaitingCount"), Hazel(13));
}

}  // namespace

void WriteOpeningLesson(Node& mgr) {
  LessonScript lesson(mgr, TutorialType::start_game);
  lesson.Add<CartoonTutorialStep>().tutorialCartoonData.sprites = {
      "story/cartoon_0", "story/cartoon_1", "story/cartoon_2"};
  lesson.Wait(0.8f);
  lesson.Say({Grandma(1), Hazel(2), Grandma(3)});
  ServeFirstCustomer(lesson);
  // Before anything is spent, so that nothing is ever paid for twice.
  lesson.Add<SaveTutorialStep>();
  lesson.Wait(1);
  BuySecondTable(lesson);
  InviteCrowd(lesson);
  lesson.Explain(lesson.Find("MainQuestPanel"), {Grandma(14)});
  lesson.Say({Hazel(15)});
}
