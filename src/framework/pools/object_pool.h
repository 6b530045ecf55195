#pragma once

#include "engine/base/callback.h"
#include "engine/scene/scenes.h"
#include "framework/pools/pool_base.h"

namespace Quillbark::Util {

/// A pool of copies of a template, with a capacity. Returning a copy hides it; `Get` does not show
/// it again, the caller does.
template <class T>
class ObjectPool final : public PoolBase<T, Template<T>> {
  using Base = PoolBase<T, Template<T>>;

 public:
  ObjectPool(Template<T> origin, typename Base::GeneratorFunction generator, int capacity)
      : Base(std::move(origin), std::move(generator), Terminator) {
    this->Fill(capacity);
  }

  ObjectPool(Template<T> origin, Node& initParent, int capacity)
      : ObjectPool(std::move(origin), initParent, nullptr, capacity) {}

  ObjectPool(Template<T> origin, Node& initParent, Callback<T&> initializer, int capacity)
      : ObjectPool(std::move(origin), CopyUnder(initParent, std::move(initializer)), capacity) {}

  static void Terminator(const PoolHandle<T>& item) {
    if (item) item->GetNode().Destroy();
  }

  /// False leaves returned copies shown.
  bool InactiveObject = true;

 private:
  static typename Base::GeneratorFunction CopyUnder(Handle<Node> parent, Callback<T&> initializer) {
    return [parent, initializer](const Template<T>& origin) -> PoolHandle<T> {
      if (!origin || !parent) return nullptr;
      T& copy = ::Instantiate(origin, *parent);
      initializer(copy);
      return copy;
    };
  }

  void OnReturn(const PoolHandle<T>& item) override {
    if (item && InactiveObject) item->SetActive(false);
  }
};

}  // namespace Quillbark::Util
