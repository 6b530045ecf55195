#pragma once

#include <concepts>
#include <memory>

/// Something whose death can be noticed: nodes, components and singletons. Handles, listeners and
/// tweens all hang on this.
class Trackable {
 public:
  Trackable() = default;
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;

  /// Expires with this object.
  std::weak_ptr<void> Life() const { return life_; }

 protected:
  ~Trackable() = default;

  /// Makes every handle read as null, ahead of the destructor.
  void Expire() { life_.reset(); }

 private:
  std::shared_ptr<void> life_ = std::make_shared<char>();
};

/// A pointer that reads as null once its target is gone. Hold one wherever the target may die
/// first; a raw pointer is fine between objects of the same scene.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target_(target), life_(target ? target->Life() : std::weak_ptr<void>()) {}
  Handle(T& target) : Handle(&target) {}

  T* Get() const { return life_.expired() ? nullptr : target_; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Handle& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target_ = nullptr;
  std::weak_ptr<void> life_;
};
