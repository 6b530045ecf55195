/*
 * Checks toasts, question and purchase popups and the gold counter in a running game. Each test
 * starts from a settled game, opens something through the code and then plays a short script that
 * taps buttons and reads the screen. Callbacks add to one shared string, which shows who was
 * answered, how and in what order.
 */
#include "core/popups/common_popups.h"

#include "core/hud/currency_bar.h"
#include "core/player/user.h"
#include "shop/prices/price_data.h"
#include "support/game_test.h"

namespace {

class PopupTest : public GameTest {
 protected:
  void SetUp() override { Play("start-settled"); }
  static PopupMgr& Popups() { return *PopupMgr::Instance(); }
  // The callback keeps a pointer to the fixture, so it must not be called after the test ends.
  // Success adds "+" and any other result "-".
  ResultCallback Recorder(const std::string& who) {
    return [this, who](CallbackResult result) {
      answers += who + (result == CallbackResult::success ? "+" : "-");
    };
  }

  std::string answers;
};

TEST_F(PopupTest, ASecondToastEndsWithTheFirstOnesTimer) {
  ShowToast("word_yes");
  RunSeconds(1);
  ShowToast("word_no");
  // The second toast is checked 2.4 seconds after the first and gone at 2.6, only 1.6 seconds
  // after it was shown itself.
  Play("wait 1.4\nexpect Toast No\nwait 0.2\nexpect-no Toast");
}

TEST_F(PopupTest, AQuestionAnswersOnlyItsLatestAsker) {
  const std::string text = "Well?";
  Popups().OpenPopup(PopupType::yesOrNo, text, text, Recorder("first"));
  // The second question takes over the popup, and the first asker gets no answer at all, not even
  // a refusal.
  Popups().OpenPopup(PopupType::yesOrNo, text, text, Recorder("second"));
  Play("tap YesOrNoPopup/Window/Body/Buttons/YesBtn\nexpect-no YesOrNoPopup");
  EXPECT_EQ(answers, "second+");
}

TEST_F(PopupTest, ThePurchasePopupWordsEachWayOfPaying) {
  const std::tuple<PriceData, const char*, const char*> cases[] = {
      {{Currency::gold, 123456}, "1.2a", "Buy"},
      {{Currency::ad_limit_count, 3}, "Free", "Buy"},
      {{Currency::ad_count, 3}, "Free", "Buy"},
  };
  for (const auto& [price, value, confirm] : cases) {
    Popups().OpenPopup(PopupType::purchase, std::string("Bun"), Sprite("icons/gift"), price,
                       Recorder(""));
    Play(fmt::format("expect Price/Amount {}\nexpect YesBtn {}\ntap NoBtn", value, confirm));
  }
  EXPECT_EQ(answers, "---");
}

// The balance is 500 + 200 = 700. The counter goes from 500 to 650, then stops at 700 instead of
// 800.
TEST_F(PopupTest, TheGoldCounterClimbsNoHigherThanTheBalance) {
  StateMgr::Instance()->UpdateGame();
  User::Instance().AddGold(200, "", "");
  GoldPanel& counter = *StateMgr::Instance()->stateCanvas->goldPanel;
  counter.AddGold(150);
  Play("expect StateCanvas/Gold 650");
  counter.AddGold(150);
  Play("expect StateCanvas/Gold 700");
}

}  // namespace
