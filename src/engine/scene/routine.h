#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/base/callback.h"

// Routines are coroutines that a component starts and owns:
//
//     Routine Toast::HideLater() {
//       co_await Seconds(kShownSec);
//       SetActive(false);
//     }
//     hiding_ = StartRoutine(HideLater());
//
// They can await a Wait, another routine, a RoutineHandle, a Tween and an Answer. Every wait
// costs at least a frame, and routines due together resume in the order they began to wait.
//
// A trap: g++ 12 frees twice a lambda that owns something ([text], [sharedPtr]) or an aggregate
// temporary written inside a co_await expression. `Until` refuses such lambdas; when passing one
// to a child routine, make it a named local first.

struct RoutineState;

enum class FramePhase { fixed, update, end };

/// What a routine waits for. It holds no progress, so many routines can share one.
class Wait {
 public:
  Wait(FramePhase phase, float seconds, bool realTime, std::function<bool()> condition);
  Wait(const Wait&);
  Wait& operator=(const Wait&);
  ~Wait();

  FramePhase phase;
  float seconds;
  bool realTime;
  std::function<bool()> condition;
};

Wait NextFrame();
Wait EndOfFrame();
/// The next step of `GameTime::kFixedStep`. A long frame holds several.
Wait FixedStep();
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);

template <class Condition>
Wait Until(Condition&& condition) {
  static_assert(
      std::is_lvalue_reference_v<Condition> || std::is_trivially_destructible_v<Condition>,
      "Capture by [this] or [&], or make the lambda a named local");
  return Wait(FramePhase::update, 0, false, condition);
}

/// Refers to a started routine. The default one, and one whose routine has ended, is harmless.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

  /// A routine that stops itself runs on to its next wait.
  void Stop();
  bool IsRunning() const;
  Wait AsWait() const;

 private:
  std::weak_ptr<RoutineState> state_;
};

/// The one safe way to await a callback, which may come inside the call or after the routine died:
///
///     Answer<bool> watched;
///     ads.Show(watched.Receiver());
///     if (co_await watched) Grant();
///
/// `Answer<>` is for a plain Action.
template <class... Value>
class Answer {
  using Stored = std::variant_alternative_t<0, std::variant<Value..., std::monostate>>;

 public:
  Callback<Value...> Receiver() const {
    return [slot = slot_](Value... value) { slot->emplace(value...); };
  }
  bool HasArrived() const { return slot_->has_value(); }
  Stored Result() const { return slot_->value_or(Stored()); }
  Wait AsWait() const {
    const auto arrived = [slot = slot_] { return slot->has_value(); };
    return Until(arrived);
  }

 private:
  std::shared_ptr<std::optional<Stored>> slot_ = std::make_shared<std::optional<Stored>>();
};

/// A routine that has not started yet. Give it to `StartRoutine`, or await it in another routine.
class [[nodiscard]] Routine {
 public:
  class Promise {
   public:
    Routine get_return_object() {
      return Routine(std::coroutine_handle<Promise>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(const Wait& wait);
    std::suspend_always await_transform(Routine&& child);
    std::suspend_always await_transform(const auto& source) requires requires { source.AsWait(); }
    { return await_transform(source.AsWait()); }
    template <class Value>
    auto await_transform(const Answer<Value>& answer) {
      struct Awaiter : std::suspend_always {
        Value await_resume() const { return answer->Result(); }
        const Answer<Value>* answer;
      };
      await_transform(answer.AsWait());
      return Awaiter{{}, &answer};
    }

    RoutineState* state = nullptr;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine();

 private:
  friend class Scheduler;

  explicit Routine(std::coroutine_handle<Promise> frame) : frame_(frame) {}

  std::coroutine_handle<Promise> frame_;
};

template <class... Parameters>
struct std::coroutine_traits<Routine, Parameters...> {
  template <class T>
  static constexpr bool kMayDangle = std::is_rvalue_reference_v<T> ||
                                     std::is_same_v<T, std::string_view> ||
                                     (std::is_lvalue_reference_v<T> &&
                                      std::is_const_v<std::remove_reference_t<T>>);
  static_assert(!(kMayDangle<Parameters> || ...),
                "A routine outlives its call: take values (or pointers to what lasts), and do not "
                "make it a lambda or a const member");

  using promise_type = Routine::Promise;
};
