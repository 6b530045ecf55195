/*
 * Turns events queued at any time into one steady state for each frame. The Queue methods only
 * append; BeginFrame ages the last frame's touch, clears what lasts a single frame, then applies
 * events in order until one begins or ends the touch. Queries read the result, so they all agree
 * until the next BeginFrame.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

std::optional<Key> KeyNamed(std::string_view name) {
  constexpr std::pair<std::string_view, Key> kKeys[] = {
      {"escape", Key::escape}, {"enter", Key::enter}, {"space", Key::space}, {"left", Key::left},
      {"right", Key::right},   {"up", Key::up},       {"down", Key::down},   {"r", Key::r}};
  for (const auto& [keyName, key] : kKeys) {
    if (keyName == name) return key;
  }
  return std::nullopt;
}

std::optional<Vec2> Input::Press() const {
  if (touch_ && touch_->phase == TouchPhase::began) return touch_->position;
  return std::nullopt;
}

std::optional<Vec2> Input::Tap() const {
  if (touch_ && touch_->phase == TouchPhase::ended) return touch_->position;
  return std::nullopt;
}

bool Input::KeyPressed(Key key) const { return std::ranges::find(keys_, key) != keys_.end(); }

void Input::QueuePress(Vec2 position) { queue_.push_back({EventKind::press, position}); }

void Input::QueueMove(Vec2 position) { queue_.push_back({EventKind::move, position}); }

void Input::QueueRelease(Vec2 position) { queue_.push_back({EventKind::release, position}); }

void Input::QueueCancel() { queue_.push_back({EventKind::cancel}); }

void Input::QueueWheel(Vec2 position, float notches) {
  queue_.push_back({EventKind::wheel, position, notches});
}

void Input::QueueKey(Key key) { queue_.push_back({.kind = EventKind::key, .key = key}); }

void Input::BeginFrame() {
  // Must come before the events, or a phase they set would be overwritten at once.
  AgeTouch();
  keys_.clear();
  wheel_ = 0;
  pointerOverUI_ = false;
  while (!queue_.empty()) {
    const Event event = queue_.front();
    queue_.pop_front();
    // A press and release queued together are spread over two frames: the first shows `began`, the
    // second `ended`, so Press and Tap each get their turn. The remaining events stay queued.
    if (!Apply(event)) break;
  }
}

void Input::AgeTouch() {
  if (!touch_) return;
  // A finished touch has been visible for one whole frame by now, so it can go.
  if (touch_->phase == TouchPhase::ended || touch_->phase == TouchPhase::canceled) {
    touch_.reset();
    return;
  }
  touch_->phase = TouchPhase::stationary;
  touch_->delta = {};
}

bool Input::Apply(const Event& event) {
  switch (event.kind) {
    case EventKind::press:
      MovePointer(event.position);
      // While a touch is held, another press only moves it; it starts no second touch and does not
      // end the frame.
      if (touch_) return true;
      touch_ = Touch{.position = event.position, .start = event.position};
      return false;
    case EventKind::move: MovePointer(event.position); return true;
    case EventKind::release:
      MovePointer(event.position);
      if (!touch_) return true;
      // Set after MovePointer, which may just have made the phase `moved`.
      touch_->phase = TouchPhase::ended;
      return false;
    case EventKind::cancel:
      if (!touch_) return true;
      touch_->phase = TouchPhase::canceled;
      return false;
    case EventKind::wheel:
      MovePointer(event.position);
      wheel_ += event.notches;
      return true;
    case EventKind::key: keys_.push_back(event.key); return true;
  }
  return true;
}

void Input::MovePointer(Vec2 position) {
  pointer_ = position;
  if (!touch_ || touch_->position == position) return;
  // Several moves in one frame add up: x going from 10 to 14 to 20 gives a delta of 10.
  touch_->delta += position - touch_->position;
  touch_->position = position;
  touch_->phase = TouchPhase::moved;
}
