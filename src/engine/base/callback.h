#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/base/handle.h"

/// An optional function to call back. Calling an empty one does nothing, and the function may
/// replace or clear the very callback that is running it.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class F>
  requires(!std::is_same_v<std::decay_t<F>, Callback> && std::is_invocable_v<F&, Args...>)
      Callback(F&& function) {
    Function wrapped(std::forward<F>(function));
    if (wrapped) function_ = std::make_shared<Function>(std::move(wrapped));
  }

  /// A callback that does nothing once `owner` is gone.
  Callback(const Trackable& owner, Callback inner)
      : Callback([life = owner.Life(), inner = std::move(inner)](Args... args) {
          if (!life.expired()) inner(std::forward<Args>(args)...);
        }) {}

  void operator()(Args... args) const {
    if (const auto running = function_) (*running)(std::forward<Args>(args)...);
  }

  /// Empties this callback and returns what it held: `pending.Take()(result)` answers once.
  Callback Take() { return std::exchange(*this, nullptr); }

  explicit operator bool() const { return function_ != nullptr; }

 private:
  using Function = std::function<void(Args...)>;
  std::shared_ptr<Function> function_;
};

using Action = Callback<>;
