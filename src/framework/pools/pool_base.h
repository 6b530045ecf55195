#pragma once

#include <tsl/ordered_map.h>

#include <algorithm>
#include <bit>
#include <functional>
#include <ranges>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/saturate.h"
#include "framework/pools/pool_item.h"

namespace Quillbark::Util {

/// An item that derives from this hears of the four moments of its life in a pool.
class IPoolObject {
 public:
  virtual void OnGenerate() = 0;
  virtual void OnGet() = 0;
  virtual void OnReturn() = 0;
  virtual void OnTerminate() = 0;

 protected:
  ~IPoolObject() = default;
};

/// Reusable items, never more than `Capacity()` of them: the active ones are handed out, the
/// inactive ones wait. The pool's own end terminates nothing.
template <class T, class OriginType = PoolItem<T>>
class PoolBase {
 public:
  using Item = PoolItem<T>;
  /// May give null.
  using GeneratorFunction = std::function<Item(const OriginType&)>;
  using TerminatorFunction = std::function<void(const Item&)>;

  static constexpr int Limit = 2147483591;

  virtual ~PoolBase() = default;
  PoolBase(const PoolBase&) = delete;
  PoolBase& operator=(const PoolBase&) = delete;

  const OriginType& Origin() const { return origin; }
  int Capacity() const { return capacity_; }
  int ActiveCount() const { return static_cast<int>(actives.size()); }
  int InactiveCount() const { return static_cast<int>(inactives.size()); }
  int Count() const { return ActiveCount() + InactiveCount(); }
  int AvailableCount() const { return Capacity() - ActiveCount(); }
  int EmptyCount() const { return Capacity() - Count(); }

  bool Contains(const Item& item) const {
    return actives.contains(IdentityOf(item)) || FindInactive(item) != inactives.end();
  }
  // Views of the live collections: do not change the pool while walking one.
  auto GetActives() const { return std::views::values(actives.values_container()); }
  auto GetInactives() const { return std::views::all(inactives); }

  /// The item returned last, or else a new one. Null when there is no room, or none can be made.
  Item Get(bool increaseCapacity = true) {
    if (inactives.empty()) {
      if (increaseCapacity && EmptyCount() <= 0) Resize(Capacity() + 1);
      const Item made = EmptyCount() > 0 ? TryGenerate() : Item();
      return IsTrueNull(made) ? made : HandOut(made);
    }
    const Item last = inactives.back();
    inactives.pop_back();
    return HandOut(last);
  }

  /// Ignores an item that is not active in this pool.
  void Return(Item item) {
    if (actives.unordered_erase(IdentityOf(item)) > 0) TakeBack(item);
  }

  void ReturnAll() {
    for (const auto& [identity, item] : std::exchange(actives, {})) TakeBack(item);
  }

  /// Removes an item for good, also one whose scene object is gone already.
  void Terminate(Item item) {
    if (!Contains(item)) return;
    if (actives.unordered_erase(IdentityOf(item)) > 0) {
      RunReturnHooks(item);
    } else {
      inactives.erase(FindInactive(item));
    }
    Dispose(item);
  }

  /// Terminates every item. The capacity stays.
  virtual void Clear(bool trimExcess = false) {
    for (const auto& [identity, item] : std::exchange(actives, {})) {
      RunReturnHooks(item);
      Dispose(item);
    }
    DisposeLastInactives(InactiveCount());
    if (trimExcess) TrimExcess();
  }

  /// Shrinking terminates inactive items, and is refused below the number of active ones. A
  /// negative capacity throws `std::out_of_range`.
  virtual void Resize(int capacity, bool trimExcess = false) {
    if (capacity < 0) throw std::out_of_range("capacity");
    if (capacity > Limit) {
      return Log::Info("Resize : capacity greater than Limit({}/{})", capacity, Limit);
    }
    if (capacity < ActiveCount()) return;
    const bool shrinks = capacity < capacity_;
    capacity_ = capacity;
    if (Count() > capacity) DisposeLastInactives(Count() - capacity);
    if (shrinks && trimExcess) TrimExcess();
  }

  /// Makes `count` more inactive items, or none when there is no room for them all.
  void Prepare(int count, bool increaseCapacity = true) {
    if (count <= 0) return;
    if (increaseCapacity && EmptyCount() < count) Resize(SaturatingAdd(count, Capacity()));
    if (EmptyCount() < count) return;
    inactives.reserve(GetOptimalCapacity(count + InactiveCount()));
    for (int i = 0; i < count; ++i) {
      if (const Item made = TryGenerate(); !IsTrueNull(made)) TakeBack(made);
    }
  }

 protected:
  /// Throws `std::invalid_argument` for an empty function. The pool's hooks cannot be reached from
  /// here, so the constructor of the final class ends with `Fill`.
  PoolBase(OriginType origin, GeneratorFunction generator, TerminatorFunction terminator)
      : origin(std::move(origin)), generator(generator), terminator(terminator) {
    if (!generator) throw std::invalid_argument("PoolBase : generator is null");
    if (!terminator) throw std::invalid_argument("PoolBase : terminator is null");
  }

  void Fill(int capacity) {
    Resize(capacity);
    Prepare(capacity);
  }

  // Each runs before the item's own hook. A scene object may be gone by then.
  virtual void OnGenerate(const Item&) {}
  virtual void OnGet(const Item&) {}
  virtual void OnReturn(const Item&) {}
  virtual void OnTerminate(const Item&) {}

  void TrimExcess() {
    actives.shrink_to_fit();
    inactives.shrink_to_fit();
    inactives.reserve(GetOptimalCapacity(InactiveCount()));
  }

  /// The storage for this many items.
  static int GetOptimalCapacity(int count) {
    constexpr int kSmallest = 4;
    const unsigned power = std::bit_ceil(static_cast<unsigned>(std::max(count, kSmallest)));
    return static_cast<int>(std::min<unsigned>(power, Limit));
  }

  /// No item at all, as against one whose scene object is gone.
  static bool IsTrueNull(const Item& item) { return IdentityOf(item) == nullptr; }

 private:
  static void Tell(const Item& item, void (IPoolObject::*hook)()) {
    if constexpr (std::is_polymorphic_v<T>) {
      if (auto* object = item ? dynamic_cast<IPoolObject*>(&*item) : nullptr) (object->*hook)();
    }
  }

  /// False, with the exception logged, when `work` throws.
  static bool Guarded(const auto& work) {
    try {
      work();
      return true;
    } catch (const std::exception& exception) {
      Log::Write(LogType::Exception, exception.what());
      return false;
    }
  }

  auto FindInactive(const Item& item) const {
    return std::ranges::find(inactives, IdentityOf(item),
                             [](const Item& each) { return IdentityOf(each); });
  }

  Item TryGenerate() {
    Item made;
    const bool good = Guarded([&] {
      made = generator(origin);
      if (IsTrueNull(made)) return;
      OnGenerate(made);
      Tell(made, &IPoolObject::OnGenerate);
    });
    if (!good && !IsTrueNull(made)) Dispose(made);
    return good ? made : Item();
  }

  Item HandOut(const Item& item) {
    actives.emplace(IdentityOf(item), item);
    OnGet(item);
    Tell(item, &IPoolObject::OnGet);
    return item;
  }

  void RunReturnHooks(const Item& item) {
    OnReturn(item);
    Tell(item, &IPoolObject::OnReturn);
  }

  void TakeBack(const Item& item) {
    RunReturnHooks(item);
    inactives.push_back(item);
  }

  void Dispose(const Item& item) {
    Guarded([&] {
      OnTerminate(item);
      Tell(item, &IPoolObject::OnTerminate);
    });
    Guarded([&] { terminator(item); });
  }

  void DisposeLastInactives(int count) {
    const std::vector<Item> doomed(inactives.end() - count, inactives.end());
    inactives.resize(inactives.size() - count);
    for (const Item& item : doomed) Dispose(item);
  }

  OriginType origin;
  GeneratorFunction generator;
  TerminatorFunction terminator;
  /// Ordered, so that hooks run in the same order in every run.
  tsl::ordered_map<const void*, Item> actives;
  std::vector<Item> inactives;
  int capacity_ = 0;
};

}  // namespace Quillbark::Util
