#pragma once

#include "engine/base/handle.h"
#include "engine/scene/runtime.h"

/// An object that is made on first use and lives as long as the Runtime:
///
///     class MenuLoader : public Singleton<MenuLoader> {
///      public:
///       void OnCreated();  // optional
///     };
///
/// It is published between its constructor and `OnCreated`, so work that may come back to
/// `Instance()` belongs in `OnCreated`. Singletons die in the reverse order of their making.
template <class T>
class Singleton : public Trackable {
 public:
  static T& Instance() {
    if (T* existing = Find()) return *existing;
    T* made = new T();
    Runtime::Current().Own(Index(), made, [](void* object) { delete static_cast<T*>(object); });
    if constexpr (requires { made->OnCreated(); }) made->OnCreated();
    return *made;
  }

  /// Null until something has asked for the instance.
  static T* Find() { return static_cast<T*>(Runtime::Current().Slot(Index())); }

 private:
  static size_t Index() {
    static const size_t index = Runtime::NewSlot();
    return index;
  }
};
