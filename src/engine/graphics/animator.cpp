/*
 * Advances one clip over game time and turns its time into a frame, a motion's progress, or both.
 * Each way of starting a clip ends in Begin, which resets the state and calls Pose at once; Update
 * then moves the time and poses again. The playing clip is shared with the table of names, so
 * replacing an entry there leaves it running. A motion left midway is marked in midMotion_ and
 * brought to progress 1 before another clip takes over.
 */
#include "engine/graphics/animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/clocks.h"
#include "engine/base/log.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/node.h"

namespace {

/// Eighteen steps of a sixtieth of a second must count as 0.3 s, however the sum rounds.
constexpr float kTimeSlack = 1e-4f;

}  // namespace

float AnimationClip::Length() const {
  return frames.empty() ? motionSec : static_cast<float>(frames.size()) * frameSec;
}

Animator& Animator::AddClip(std::string name, AnimationClip clip) {
  clips_[std::move(name)] = std::make_shared<AnimationClip>(std::move(clip));
  return *this;
}

Animator& Animator::AddFigure(const std::string& figure,
                              std::initializer_list<const char*> animations, float frameSec) {
  for (const char* animation : animations) {
    AddClip(animation, {.frames = Sprite::Frames(figure + '/' + animation), .frameSec = frameSec});
  }
  if (!std::empty(animations)) SetDefaultClip(*animations.begin());
  return *this;
}

Animator& Animator::AddMotion(std::string name, float seconds, Callback<float> motion) {
  return AddClip(std::move(name),
                 {.loop = false, .motion = std::move(motion), .motionSec = seconds});
}

Animator& Animator::SetDefaultClip(std::string name) {
  defaultClip_ = std::move(name);
  // PlayDefault does nothing while a clip plays, so a new default waits its turn.
  if (IsShown()) PlayDefault();
  return *this;
}

void Animator::Play(std::string_view name, Action onEnd) {
  const auto found = clips_.find(name);
  if (found == clips_.end()) {
    Log::Error("{} has no animation \"{}\"", GetNode().Name(), name);
    return;
  }
  Begin(found->first, found->second, std::move(onEnd));
}

void Animator::Play(AnimationClip clip, Action onEnd) {
  Begin({}, std::make_shared<AnimationClip>(std::move(clip)), std::move(onEnd));
}

void Animator::SetTrigger(std::string_view name) {
  // Only a looping clip is left alone; one that plays once starts over when triggered again.
  const bool alreadyLooping = playing_ && clip_->loop && clipName_ == name;
  if (HasClip(name) && !alreadyLooping) Play(name);
}

void Animator::Stop() {
  playing_ = false;
  onEnd_ = nullptr;
}

float Animator::CurrentClipLength() const { return clip_ ? clip_->Length() : 0; }

void Animator::OnEnable() {
  // OnDisable stops whatever plays, so a clip still playing here was started while hidden.
  if (playing_) return Pose();
  SettleMotion();
  PlayDefault();
}

void Animator::OnDisable() { Stop(); }

void Animator::Begin(std::string name, SharedClip clip, Action onEnd) {
  // Must come before clip_ changes, because it calls the motion of the old clip.
  SettleMotion();
  clipName_ = std::move(name);
  clip_ = std::move(clip);
  onEnd_ = std::move(onEnd);
  time_ = 0;
  // No frame has this number, so Pose shows the first one even if the last clip also stood at
  // frame 0.
  frame_ = -1;
  playing_ = true;
  Pose();
}

void Animator::PlayDefault() {
  if (!playing_ && !defaultClip_.empty()) Play(defaultClip_);
}

void Animator::SettleMotion() {
  if (std::exchange(midMotion_, false)) clip_->motion(1);
}

void Animator::Update() {
  if (!playing_) return;
  const float length = clip_->Length();
  // A negative speed holds the clip still instead of running it backwards.
  time_ += std::max(GameTime::Delta() * speed, 0.f);
  if (time_ + kTimeSlack < length) return Pose();
  if (clip_->loop) {
    // Keeps the overshoot, less whole rounds: at length 1.2, a time of 2.9 becomes 0.5. The slack
    // can end a round slightly early, hence the lower bound of 0.
    time_ = length > 0 ? std::fmod(std::max(time_ - length, 0.f), length) : 0;
    return Pose();
  }

  time_ = length;
  playing_ = false;
  // Taken before Pose, whose motion may start another clip with an end callback of its own. That
  // callback must stay in onEnd_.
  const Action onEnd = onEnd_.Take();
  Pose();
  if (onEnd) {
    onEnd();
  } else if (clipName_ != defaultClip_) {
    PlayDefault();
  }
}

void Animator::Pose() {
  // The motion may start another clip, which must not free this one under it.
  const SharedClip clip = clip_;
  const float length = clip->Length();
  if (!clip->frames.empty()) {
    const float last = static_cast<float>(clip->frames.size() - 1);
    const float passed = clip->frameSec > 0 ? (time_ + kTimeSlack) / clip->frameSec : 0;
    // At the end of a clip the division gives the number of frames, one past the last, so it is
    // capped.
    const int frame = static_cast<int>(std::fmin(passed, last));
    // The number is kept only once the frame found a place to go; until then each Pose tries
    // again.
    if (frame != frame_ && Show(clip->frames[frame])) frame_ = frame;
  }
  if (clip->motion) {
    // Set before the call, so that a clip started by the motion finds this one marked and settles
    // it. A length of 0 goes straight to progress 1, without the division.
    midMotion_ = time_ < length;
    clip->motion(midMotion_ ? time_ / length : 1);
  }
}

bool Animator::Show(const Sprite& frame) {
  // The renderer is looked up at the first frame and then kept in show_, unless ShowOn has already
  // filled it.
  if (!show_) {
    auto* renderer = GetNode().FindInChildren<SpriteRenderer>();
    if (!renderer) return false;
    show_ = [renderer](const Sprite& sprite) { renderer->sprite = sprite; };
  }
  show_(frame);
  return true;
}
