/*
 * Checks the pool rules, first with plain objects and then with scene components. Cup logs a
 * letter for each hook, so a whole life can be compared as one string, and CupPool fills itself on
 * construction. The scene tests destroy copies behind the pool's back, step the scene, and then
 * see what the pool still holds.
 */
#include "framework/pools/object_pool.h"
#include "toolbox_test.h"

namespace {

using namespace Quillbark::Util;
using testing::ElementsAre;

/// Writes down its life: made, taken, returned, terminated, disposed of.
struct Cup final : IPoolObject {
  void OnGenerate() override { life += 'm'; }
  void OnGet() override { life += 'g'; }
  void OnReturn() override { life += 'r'; }
  void OnTerminate() override {
    life += 't';
    if (cracked) throw std::runtime_error("cracked");
  }

  std::string life;
  bool cracked = false;
};

struct CupPool final : PoolBase<Cup> {
  explicit CupPool(
      int capacity,
      GeneratorFunction generator = [](const Item&) { return std::make_shared<Cup>(); })
      : PoolBase(nullptr, generator, [](const Item& cup) { cup->life += 'd'; }) {
    Fill(capacity);
  }
  using PoolBase::GetOptimalCapacity;
};

using PoolsTest = ToolboxTest;

TEST_F(PoolsTest, ItemsComeBackLastFirstAndHearEachMomentOnce) {
  CupPool pool(0);
  EXPECT_FALSE(pool.Get(false));
  const auto a = pool.Get(), b = pool.Get(), c = pool.Get();
  // Only the first return of a and of b counts; the second b, a foreign cup and null are ignored.
  for (const auto& cup : {a, b, b, std::make_shared<Cup>(), CupPool::Item()}) pool.Return(cup);
  EXPECT_THAT(std::vector(pool.GetActives().begin(), pool.GetActives().end()), ElementsAre(c));
  EXPECT_EQ(pool.Get(), b);

  // Terminating a cup that is still out returns it first, and a throwing OnTerminate does not stop
  // the disposal, so c ends as "mgrtd".
  c->cracked = true;
  pool.Terminate(c);
  EXPECT_TRUE(TakeError("cracked"));
  pool.Clear();
  EXPECT_THAT((std::array{a->life, b->life, c->life}), ElementsAre("mgrtd", "mgrgrtd", "mgrtd"));
  EXPECT_EQ(std::pair(pool.Count(), pool.Capacity()), std::pair(0, 3));
}

TEST_F(PoolsTest, TheCapacityBoundsTheCount) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // Each case starts with 8 items, 3 out and 5 waiting. Resize(6, true) drops 2 waiting ones,
  // since 3 + 3 = 6. Prepare(5) adds 5 to those already waiting, giving 10 of 13. A refused change
  // leaves 8 and 5.
  const struct {
    std::function<void(CupPool&)> change;
    int capacity, inactive;
  } cases[] = {
      {[](CupPool& pool) { pool.Resize(9); }, 9, 5},
      {[](CupPool& pool) { pool.Resize(6, true); }, 6, 3},
      {[](CupPool& pool) { pool.Resize(2); }, 8, 5},
      {[](CupPool& pool) { pool.Resize(CupPool::Limit + 1); }, 8, 5},
      {[](CupPool& pool) { pool.Prepare(5); }, 13, 10},
      {[](CupPool& pool) { pool.Prepare(5, false); }, 8, 5},
      {[](CupPool& pool) { pool.Prepare(kMost); }, 8, 5},
      {[](CupPool& pool) { pool.ReturnAll(); }, 8, 8},
  };
  for (const auto& each : cases) {
    CupPool pool(8);
    for (int i = 0; i < 3; ++i) pool.Get();
    each.change(pool);
    EXPECT_EQ(std::pair(pool.Capacity(), pool.InactiveCount()),
              std::pair(each.capacity, each.inactive))
        << &each - cases;
  }
  // 5 rounds up to 8 and 16 stays; a negative count still gets 4, and a huge one stops at Limit.
  for (const auto& [count, storage] :
       {std::pair(-3, 4), {5, 8}, {16, 16}, {kMost, CupPool::Limit}}) {
    EXPECT_EQ(CupPool::GetOptimalCapacity(count), storage);
  }
}

TEST_F(PoolsTest, OnlyBadArgumentsThrow) {
  EXPECT_THROW(CupPool(-1), std::out_of_range);
  EXPECT_THROW(CupPool(1, nullptr), std::invalid_argument);
  // The pool starts empty, so the generator first runs inside Get, which catches the exception and
  // returns nothing.
  CupPool broken(0, [](const auto&) -> CupPool::Item { throw std::runtime_error("no clay"); });
  EXPECT_FALSE(broken.Get());
  EXPECT_EQ(broken.Count(), 0);
  EXPECT_TRUE(TakeError("no clay"));
}

TEST_F(PoolsTest, SceneCopiesWaitHiddenAndMayDieInThePool) {
  Node& shelf = root.AddChild("Shelf");
  ObjectPool<Component> pool(
      [](Node& parent) -> Component& { return parent.AddChild("Copy").Add<Component>(); }, shelf,
      [](Component& copy) { copy.GetNode().SetName("Cup"); }, 2);
  const Handle<Component> cup = pool.Get();
  EXPECT_FALSE(cup->IsActive());
  EXPECT_EQ(cup->GetNode().Name(), "Cup");

  cup->SetActive(true);
  // With InactiveObject off, Return leaves the copy active.
  pool.InactiveObject = false;
  pool.Return(cup);
  EXPECT_TRUE(cup->IsActive());
  cup->GetNode().Destroy();
  Step();
  // The dead copy was returned last, so it is the one taken, and its handle tests false.
  EXPECT_FALSE(pool.Get());
  pool.Clear();
  Step();
  EXPECT_TRUE(shelf.Children().empty());
}

TEST_F(PoolsTest, ACopyThatDiesWhileHandedOutCanStillGiveUpItsPlace) {
  ObjectPool<Component> pool(
      [](Node& parent) -> Component& { return parent.AddChild("Copy").Add<Component>(); }, root, 2);
  const auto first = pool.Get(), second = pool.Get();
  for (const auto& copy : {first, second}) copy->GetNode().Destroy();
  Step();
  // Both copies are dead, but null matches neither, so no place is freed. A dead handle still
  // names its own place: terminating first makes room for one new copy and leaves second held.
  pool.Terminate(nullptr);
  EXPECT_FALSE(pool.Get(/*increaseCapacity=*/false));

  pool.Terminate(first);
  EXPECT_FALSE(pool.Contains(first));
  EXPECT_TRUE(pool.Contains(second));
  EXPECT_TRUE(pool.Get(/*increaseCapacity=*/false));
}

}  // namespace
