/*
 * Adds the tutorial manager to the scene, gives it its overlays, and then has the lessons written
 * under it, the opening first.
 */
#include "progression/tutorial/lessons/lessons.h"

#include "engine/scene/node.h"
#include "progression/tutorial/overlays/overlays_view.h"
#include "progression/tutorial/tutorial_mgr.h"

void BuildTutorials(Node& scene) {
  Node& mgr = scene.AddChild("TutorialMgr");
  mgr.Add<TutorialMgr>().tutorialCanvases = BuildTutorialOverlays(scene);
  WriteOpeningLesson(mgr);
  WriteKitchenLessons(mgr);
  WriteStaffLessons(mgr);
  WriteVisitorLessons(mgr);
  WriteShopLesson(mgr);
}
