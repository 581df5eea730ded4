#pragma once
// Resumable routines as C++20 coroutines. A routine is owned by the component that started it;
// its frame dies with that component, and when the component's object is hidden.
//
//   eng::Routine Popup::ScaleLater(float delay) {   // parameters by value
//     co_await eng::WaitSeconds(delay);
//     co_await eng::WaitUntil([this] { return ready; });
//   }
//   StartRoutine(ScaleLater(0.5f));                 // runs at once up to the first wait
#include <coroutine>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Handle.h"

namespace eng {

struct WaitState {
  enum class Kind { None, Seconds, RealSeconds, NextFrame, Condition };
  Kind kind = Kind::None;
  double deadline = 0.0;
  uint64_t frame = 0;  // the frame in which the routine suspended; it never resumes in that frame
  std::function<bool()> condition;
};

class Routine {
 public:
  struct promise_type {
    WaitState wait;
    SlotId owner;          // the component that started it
    bool stopped = false;  // ended while running: it must not get past its next wait
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }
  Handle Release() { return std::exchange(h_, {}); }

 private:
  Handle h_;
};

namespace detail {
// True once the routine may run no further: stopped, or its owner destroyed or gone.
bool RoutineStopped(const Routine::promise_type& p);
double GameTime();
double RealTime();
uint64_t FrameCount();
}  // namespace detail

// Resumes in the first frame whose game time reaches now + seconds (0: the next frame).
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    auto& w = h.promise().wait;
    w.kind = WaitState::Kind::Seconds;
    w.deadline = detail::GameTime() + double(seconds);
    w.frame = detail::FrameCount();
  }
  void await_resume() const noexcept {}
};

// Like WaitSeconds, on unscaled real time.
struct WaitRealSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    auto& w = h.promise().wait;
    w.kind = WaitState::Kind::RealSeconds;
    w.deadline = detail::RealTime() + double(seconds);
    w.frame = detail::FrameCount();
  }
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    auto& w = h.promise().wait;
    w.kind = WaitState::Kind::NextFrame;
    w.frame = detail::FrameCount();
  }
  void await_resume() const noexcept {}
};

// Tests the condition before yielding: a condition already true does not wait at all; then once
// a frame. GCC 12 destroys the temporaries of a co_await expression twice, so the condition may
// capture only trivially destructible values (this, pointers, numbers, handles); a capture that
// owns memory (a string, a std::function) is refused here rather than freed twice at run time.
// For the same reason keep every co_await operand free of temporaries that own memory.
template <class F>
struct WaitUntil {
  static_assert(std::is_trivially_destructible_v<F>,
                "a wait condition may capture only trivially destructible values (this, pointers, numbers, handles)");
  F condition;
  bool await_ready() const noexcept { return false; }
  // A condition already met goes on at once, unless the routine was ended meanwhile (its object
  // hidden or destroyed, or stopped): then it stops here like at any other wait.
  bool await_suspend(Routine::Handle h) {
    if (!detail::RoutineStopped(h.promise()) && condition() && !detail::RoutineStopped(h.promise())) return false;
    auto& w = h.promise().wait;
    w.kind = WaitState::Kind::Condition;
    w.condition = condition;  // built here, inside the engine, never as a co_await temporary
    w.frame = detail::FrameCount();
    return true;
  }
  void await_resume() const noexcept {}
};
template <class F>
WaitUntil(F) -> WaitUntil<F>;

template <class F>
struct Negated {
  F f;
  bool operator()() { return !f(); }
};

template <class F>
WaitUntil<Negated<F>> WaitWhile(F condition) {
  return {Negated<F>{condition}};
}

}  // namespace eng
