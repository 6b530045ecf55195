#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

/// A flip-book, a motion, or both at once.
struct AnimationClip {
  static constexpr float kUsualFrameSec = 0.3f;

  float Length() const;

  std::vector<Sprite> frames{};
  float frameSec = kUsualFrameSec;
  bool loop = true;
  /// Poses things for a progress from 0 to 1. Progress 1 should be their rest: a motion that is cut
  /// short is put there.
  Callback<float> motion{};
  /// The length of a clip without frames.
  float motionSec = 0;
};

/// Plays one clip at a time, on game time. Frames go to the first sprite renderer on or under its
/// node, unless `ShowOn` names another place.
///
///     auto& anim = fox.Add<Animator>().AddFigure("figures/fox", {"idle", "walk"});
///     anim.AddMotion("bounce", 0.2f, [&body](float t) { body.SetScale(Squash(t)); });
///     anim.SetTrigger("walk");
///
/// A clip that does not loop ends in its end callback, or, without one, in the default clip. Hiding
/// stops the clip and drops its callback; a clip started while hidden waits to be shown.
class Animator : public Component {
 public:
  Animator& AddClip(std::string name, AnimationClip clip);
  /// A looping clip for each of a figure's animations. The first becomes the default clip.
  Animator& AddFigure(const std::string& figure, std::initializer_list<const char*> animations,
                      float frameSec = AnimationClip::kUsualFrameSec);
  /// A motion that plays once.
  Animator& AddMotion(std::string name, float seconds, Callback<float> motion);
  /// The clip that plays whenever the animator is shown with nothing else to play.
  Animator& SetDefaultClip(std::string name);
  /// Sends the frames to anything with `SetSprite`, such as an image, that lives as long as this.
  template <class Target>
  Animator& ShowOn(Target& target) {
    show_ = [&target](const Sprite& frame) { target.SetSprite(frame); };
    frame_ = -1;
    return *this;
  }

  /// Starts a clip from its beginning and shows its first frame at once. An unknown name is an
  /// error.
  void Play(std::string_view name, Action onEnd = {});
  /// The same for a clip that needs no name, such as a list of frames from a table.
  void Play(AnimationClip clip, Action onEnd = {});
  /// Plays the clip of that name, if there is one and it is not already looping.
  void SetTrigger(std::string_view name);
  /// Stays on the current frame, and drops the end callback.
  void Stop();

  bool IsPlaying() const { return playing_; }
  bool HasClip(std::string_view name) const { return clips_.contains(name); }
  /// In seconds at speed 1; zero when there is no such clip.
  float CurrentClipLength() const;

  float speed = 1;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  using SharedClip = std::shared_ptr<const AnimationClip>;

  void Begin(std::string name, SharedClip clip, Action onEnd);
  void PlayDefault();
  void SettleMotion();
  void Update() override;
  void Pose();
  bool Show(const Sprite& frame);

  std::map<std::string, SharedClip, std::less<>> clips_;
  Callback<const Sprite&> show_;
  std::string defaultClip_;
  std::string clipName_;
  SharedClip clip_;
  Action onEnd_;
  float time_ = 0;
  int frame_ = -1;
  bool playing_ = false;
  bool midMotion_ = false;
};
