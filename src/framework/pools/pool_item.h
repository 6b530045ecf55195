#pragma once

#include <memory>
#include <type_traits>

#include "engine/base/handle.h"

namespace Quillbark::Util {

/// A handle that still tells which object it stood for once that is gone, so that a pool can be
/// rid of a copy that was destroyed while it was handed out.
template <class T>
class PoolHandle : public Handle<T> {
 public:
  PoolHandle(T* target = nullptr)
      : Handle<T>(target), identity_(target ? target->Life().lock().get() : nullptr) {}
  PoolHandle(std::nullptr_t) {}
  PoolHandle(T& target) : PoolHandle(&target) {}
  PoolHandle(const Handle<T>& target) : PoolHandle(target.Get()) {}

  friend const void* IdentityOf(const PoolHandle& item) { return item.identity_; }

 private:
  /// The address of the life token. Unlike the object's own, it is not reused while a handle lasts.
  const void* identity_ = nullptr;
};

template <class T>
const void* IdentityOf(const std::shared_ptr<T>& item) {
  return item.get();
}

/// Scene objects belong to the scene and may die in the pool. Anything else is shared with it.
template <class T>
using PoolItem =
    std::conditional_t<std::is_base_of_v<Trackable, T>, PoolHandle<T>, std::shared_ptr<T>>;

}  // namespace Quillbark::Util
