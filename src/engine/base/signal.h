#pragma once

#include <memory>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/handle.h"

/// A list of listeners, told in the order in which they connected. Each owner has at most one
/// listener, so connecting again replaces it, and a listener dies with its owner.
template <class... Args>
class Signal {
 public:
  void Connect(const Trackable& owner, Callback<Args...> callback) {
    std::erase_if(listeners_, [](const auto& listener) { return listener->life.expired(); });
    for (const auto& listener : listeners_) {
      if (listener->owner != &owner) continue;
      listener->callback = std::move(callback);
      return;
    }
    listeners_.push_back(std::make_shared<Listener>(&owner, owner.Life(), std::move(callback)));
  }

  void Disconnect(const Trackable& owner) {
    std::erase_if(listeners_, [&](const auto& listener) {
      if (listener->owner == &owner) listener->life.reset();
      return listener->life.expired();
    });
  }

  /// Listeners may connect and disconnect meanwhile; a new one first hears the next call.
  void Emit(Args... args) const {
    const auto listeners = listeners_;
    for (const auto& listener : listeners) {
      if (!listener->life.expired()) listener->callback(args...);
    }
  }

 private:
  struct Listener {
    const Trackable* owner;
    std::weak_ptr<void> life;
    Callback<Args...> callback;
  };
  std::vector<std::shared_ptr<Listener>> listeners_;
};
