#pragma once

#include "engine/scene/component.h"
#include "engine/scene/runtime.h"

/// A component of which a scene has one, such as a manager. It is published as it is built, so
/// before anything wakes, and `Instance()` is null outside its scene.
template <class T, class Base = Component>
class SceneSingleton : public Base {
 public:
  static T* Instance() { return static_cast<T*>(static_cast<SceneSingleton*>(Slot())); }

 protected:
  SceneSingleton() {
    if (!Slot()) Slot() = this;
  }
  ~SceneSingleton() override {
    if (Slot() == this) Slot() = nullptr;
  }

 private:
  static void*& Slot() {
    static const size_t index = Runtime::NewSlot();
    return Runtime::Current().Slot(index);
  }
};
