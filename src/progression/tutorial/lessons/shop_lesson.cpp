// The shop, and a first booster on the house.

#include "progression/tutorial/lessons/lesson_script.h"
#include "progression/tutorial/lessons/lessons.h"
#include "progression/tutorial/steps/touch_steps.h"
#include "shop/screen/shop_canvas.h"
#include "shop/screen/shop_mgr.h"
#include "ui_kit/kit.h"

void WriteShopLesson(Node& mgr) {
  LessonScript lesson(mgr, TutorialType::open_shop);
  // This one key names the item's node in the shop, starts the path of its button,
  // "boost_auto_order/BuyBtn", and tells the gift step its target.
  const std::string booster = "boost_auto_order";
  // The manager, its canvas and its button are dereferenced at once, so the shop must be built
  // before this lesson is written.
  const Node& shop = ShopMgr::Instance()->shopCanavs->GetNode();
  Node* door = &ShopMgr::Instance()->openBtn->GetNode();

  lesson.GoTo(AreaType::bakery);
  lesson.Reveal(door);
  lesson.Tap(door, Grandma(1), LineBox::top);
  lesson.WaitForWindow();
  lesson.Tap(lesson.Find(shop, "Tabs/operation"), Hazel(2), LineBox::bottom);
  lesson.WaitForWindow();
  lesson.Explain(lesson.Find(shop, booster), {Grandma(3)});

  auto& gift = lesson.Add<TouchFreeBooterTutorialStep>();
  gift.booterTargetKey = booster;
  // Written out instead of made by AddTouch, because it needs a panel face and a text key besides
  // the target and the dimming.
  gift.touchData = {.panelBgSprite = kit::Face(kit::Tone::green),
                    .infoTextKey = "word_free",
                    .targetTr = lesson.Find(shop, booster + "/BuyBtn"),
                    .bgColor = kit::kDim};
  lesson.Wait(1);
  lesson.Tap(lesson.Find(shop, "ShopCanvas/Window/CloseBtn"));
  lesson.WaitForWindow();
  lesson.Say({Hazel(4), Grandma(5)});
}
