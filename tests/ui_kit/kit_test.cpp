/*
 * Checks two promises of the kit's dialogs: the window grows to hold whatever is stacked in its
 * body, and Escape reaches only the window in front. Both build real overlays in the scene and run
 * frames before they look.
 */
#include "ui_kit/kit.h"

#include "engine/input/input.h"
#include "engine/text/fonts.h"
#include "support/game_test.h"

namespace {

using namespace kit;
using KitTest = GameTest;

TEST_F(KitTest, ADialogGrowsAroundWrappedTextInEveryScript) {
  // The sprite tag in the first sentence draws from this list.
  Fonts::SetInlineSprites({"icons/follow", "icons/gold"});
  const Frame frame = Dialog(Overlay(Scenes::Root(), "Sample", Layer::popup), "word_language");
  // Chinese and Japanese put no spaces between words and Thai few, so wrapping cannot rely on
  // spaces alone.
  for (const char* text : {
           "Flaky outside and soft inside, for only <sprite=1> <color=#E39B4B>120</color> apiece.",
           "겉은 바삭하고 속은 촉촉한 크루아상을 오늘 아침에 갓 구웠어요.",
           "外はさくさく、中はふんわり。今朝焼きたてのクロワッサンです。",
           "外酥里软的牛角包，今天早上刚刚出炉，快来尝一尝吧。",
           "外酥內軟的可頌，今天早上剛剛出爐，快來嚐一嚐吧。",
           "Bánh sừng bò giòn bên ngoài, mềm bên trong, vừa ra lò sáng nay.",
           "ครัวซองต์กรอบนอกนุ่มใน เพิ่งอบเสร็จใหม่เมื่อเช้านี้ มาลองชิมกันเลย",
       }) {
    Paragraph(frame.body, "Text", kDialogWidth).SetText(text);
  }
  const Bar bar = ProgressBar(frame.body, "Bar", Size(700, 52));
  bar.fill.SetFillAmount(0.7f);
  bar.text.SetText("7 / 10");
  Node& buttons = ButtonRow(frame.body);
  TextButton(buttons, "Later", kButtonSize, Tone::grey, "word_later");
  PriceButton(buttons, "Buy", kButtonSize, Tone::green, "icons/gold").label.SetText("2400");
  RunSeconds(0.5);

  const Rect window = RectTransform::Of(frame.panel).ScreenRect();
  for (const Label* label : frame.body.FindAllInChildren<Label>()) {
    const Rect box = label->RectTr().ScreenRect();
    EXPECT_FALSE(label->Overflows()) << label->Text();
    // The part of the label inside the window is as tall as the label only if nothing sticks out
    // above or below; half a pixel is let pass.
    EXPECT_NEAR(window.Intersection(box).height, box.height, 0.5f) << label->Text();
  }
}

TEST_F(KitTest, EscapeClosesOnlyTheWindowInFront) {
  for (const char* name : {"Back", "Front"}) {
    Node& canvas = Overlay(Scenes::Root(), name, Layer::popup);
    // Closing hides the canvas, which is how the test sees which window took the key.
    Dialog(canvas).OnClose([&canvas] { canvas.SetActive(false); });
  }
  Step();
  Input::Instance().QueueKey(Key::escape);
  // More than one frame, so that a key press handled twice would have time to close the back
  // window as well.
  Step(5);
  EXPECT_FALSE(Scenes::Root().Find("Front")->IsShown());
  EXPECT_TRUE(Scenes::Root().Find("Back")->IsShown());
}

}  // namespace
