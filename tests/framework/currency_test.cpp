/*
 * Follows a currency counter from a changed balance to the number on screen. A purse signals its
 * new amount, the counter starts an effect that flies icons to it, and the shown value climbs as
 * they arrive. The test counter records what it is told to show, so the tests can compare that
 * with the purse at chosen moments. Losses, skipped animation, several counters and missing parts
 * are the cases where the two could drift apart.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/currency/currency_effector.h"
#include "framework/currency/currency_hud_base.h"
#include "toolbox_test.h"

namespace {

using namespace Quillbark::UI;

struct Purse {
  // The amount is stored before the signal goes out, so a listener that reads the purse sees the
  // new value.
  void Set(int value) { changed.Emit(coins = value); }
  int coins = 10;
  Signal<int> changed;
};

class CoinHud final : public CurrencyHUDBase {
 public:
  explicit CoinHud(Purse* purse) : purse_(purse) {}

  int shown = -1;
  int arrivals = 0;
  int pulses = 0;

 private:
  void _OnDestroy() override {}
  void _Start() override {}
  void _OnAbsorbParticle() override { ++arrivals; }
  void PlayHaptic() override { ++pulses; }
  // Connecting under the counter itself is what lets UnregistEvent remove the listener without a
  // stored handle.
  void RegistEvent(Callback<int> listener) override { purse_->changed.Connect(*this, listener); }
  void UnregistEvent() override { purse_->changed.Disconnect(*this); }
  void _ApplyValue_ForUI(int value) override { shown = value; }
  int GetCurrencyValue_FromUserData() const override { return purse_->coins; }

  Purse* purse_;
};

/// The purse is a base, so that it outlives the scene.
class CurrencyTest : public Purse, public ToolboxTest {
 protected:
  // The counter is built with the members; this step lets it start before a test changes the
  // purse.
  CurrencyTest() { Step(); }

  CoinHud& AddHud() {
    const BuildScope scope;
    Node& node = AddRect(canvas, "Hud").GetNode();
    auto& made = node.Add<CoinHud>(this);
    made._icon = &Box(node, "Icon", {96, 96}, {-400, 800}).Add<Image>("icons/gold");
    made._valueTMP = &Box(node, "Value", {200, 96}, {-240, 800}).Add<Label>();
    made._fx = node.Add<CurrencyEffector>();
    made._fx->_spread_CenterPoint = Box(node, "Spread", {0, 0});
    made._fx->_absorb_CenterPoint = made._icon->RectTr();
    // Serves in place of a prefab: the pool calls it for each new icon, and the image and group
    // have to be set on the result.
    made._fx->_particleOrigin = [](Node& parent) -> CurrencyParticle& {
      RectTransform& rect = Box(parent, "Coin", {1, 1});
      auto& particle = rect.Add<CurrencyParticle>();
      particle.image = &rect.Add<Image>();
      particle.canvasGroup = &rect.Add<CanvasGroup>();
      return particle;
    };
    return made;
  }

  long Flying() const {
    return std::ranges::count_if(fx._particleList, [](const auto& each) { return each->IsUsed(); });
  }

  // Must stay declared before the effect below, which is read from it.
  CoinHud& hud = AddHud();
  CurrencyEffector& fx = *hud._fx;
};

TEST_F(CurrencyTest, AGainFliesInAndCountsUpAsItArrives) {
  // Icons grow more slowly than the gain. Each round builds on the last, so the purse goes from 10
  // to 11, 21 and 121.
  for (const auto& [gain, icons] : {std::pair(1, 1), {10, 8}, {100, 30}}) {
    const int before = coins;
    hud.arrivals = hud.pulses = 0;
    Set(before + gain);
    EXPECT_EQ(Flying(), icons);
    RunSeconds(0.45);
    // No icon has arrived yet, so the old value must still be shown.
    EXPECT_EQ(hud.shown, before);
    ASSERT_TRUE(RunUntil([&] { return hud.arrivals * 2 >= icons; }, 2));
    // Counting lags behind the icons: with a single icon this holds even after it has landed.
    EXPECT_LT(hud.shown, coins);
    RunSeconds(1);
    EXPECT_EQ(hud._valueTMP->Text(), std::to_string(coins));
    EXPECT_EQ(std::pair(hud.arrivals, Flying()), std::pair(icons, 0L));
    // Up to 30 icons arrive, but the pulses stay few, so they can't be tied to each arrival.
    EXPECT_THAT(hud.pulses, testing::AllOf(testing::Ge(1), testing::Le(5)));
  }
}

TEST_F(CurrencyTest, ALossShowsAtOnceWhileAGainIsStillFlying) {
  Set(110);
  Step();
  Set(106);
  // The loss of 4 is taken from the 10 on show, while the 100 still in flight stays pending: 6 now
  // and 106 at the end.
  EXPECT_EQ(hud.shown, 6);
  // An unforced refresh must not cut the running animation short or count the pending gain twice.
  CurrencyHUDBase::RefreshAll(typeid(CoinHud), 0, /*force=*/false);
  RunSeconds(2);
  EXPECT_EQ(hud.shown, 106);

  Set(500);
  hud.Refresh(/*useSkipAnim=*/true);
  EXPECT_EQ(std::pair(hud.shown, Flying()), std::pair(500, 0L));
  RunSeconds(2);
  // Skipping also drops what was in flight, so nothing may be added later.
  EXPECT_EQ(hud.shown, 500);
}

TEST_F(CurrencyTest, OnlyTheLastCounterAnimatesAndItSettlesEvenWhenItsEffectIsStopped) {
  const CoinHud& later = AddHud();
  Set(50);
  // Both counters hear the same signal, but the earlier one jumps to 50 and only the newest
  // animates from 10.
  EXPECT_EQ(std::pair(hud.shown, later.shown), std::pair(50, 10));
  later._fx->HideAllParticle();
  // With the icons hidden there is no arrival to wait for, and the counter has to reach the amount
  // on its own.
  RunSeconds(0.4);
  EXPECT_EQ(later.shown, 50);
}

TEST_F(CurrencyTest, ACounterGoesOnWithoutItsIconAndLabel) {
  hud._icon->GetNode().Destroy();
  hud._valueTMP->GetNode().Destroy();
  Step();
  // The pointers turn null once their nodes are gone, which is what the counter can check for.
  ASSERT_FALSE(hud._icon || hud._valueTMP);
  Set(50);
  RunSeconds(2);
  EXPECT_EQ(hud.shown, 50);
}

TEST_F(CurrencyTest, ThePoolGrowsInStepsUpToItsLimit) {
  // With a step of 0 the pool can't grow, so a play with all 100 icons busy adds none. A step of
  // 50 then makes room for 30 more, and the request for 999 ends at the limit of 300.
  const struct {
    int step, wanted, poolSize, flying;
  } plays[] = {{50, 100, 100, 100}, {0, 30, 100, 100}, {50, 30, 150, 130}, {50, 999, 300, 300}};
  for (const auto& play : plays) {
    fx._autoGenerateCount = play.step;
    fx.Play(play.wanted, {});
    EXPECT_EQ(std::ssize(fx._particleList), play.poolSize);
    EXPECT_EQ(Flying(), play.flying);
  }
  std::optional<Vec2> times;
  fx.Play(1, [&](float shortest, float longest) { times = Vec2(shortest, longest); });
  // No icon is free, yet the callback still comes at once with both times 0, so a counter waiting
  // for it is not left hanging.
  EXPECT_EQ(times, Vec2(0));
}

}  // namespace
