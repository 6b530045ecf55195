#pragma once

#include <vector>

#include "characters/char_direction.h"
#include "engine/base/math.h"
#include "engine/graphics/animator.h"
#include "engine/scene/component.h"

class SortingGroup;
class SpriteRenderer;

/// The looks of any character: a flip-book that faces left or right and sorts as one thing with
/// whatever it carries. It sits on a child of the character; `BuildFigure` makes it.
class Figure : public Component {
 public:
  /// Each way.
  static constexpr float kFlinchSec = 0.1f;

  /// Starts a flip-book from its first frame. `onEnd` is for one that does not loop.
  void PlayFrames(std::vector<Sprite> frames, float frameSec = AnimationClip::kUsualFrameSec,
                  bool loop = true, Action onEnd = {});

  void SetDirection(CharDirection direction);
  CharDirection GetCharDirection() const { return curCharDir; }
  /// A point straight above or below counts as to the right.
  void FaceTowards(Vec2 point);

  /// Inside it sorts among the furniture; outside, beneath it.
  void EnterFacility();
  void ExitFacility();

  /// The character has jumped here from that point: draws it hopping after.
  void HopFrom(Vec2 point);
  /// Shrinks a little and springs back, as at a tap. `onTurn` runs in between.
  void Flinch(Action onTurn = {});
  /// Fades away over its last steps to a door, where it will be hidden in plain view.
  void FadeOutAt(Vec2 door) { StartRoutine(ProcessFade(door)); }

  /// Also plays named clips and motions.
  Animator* animator = nullptr;
  /// Its node rests at scale 1, for squashing and bouncing.
  SpriteRenderer* spriteRdr = nullptr;
  SortingGroup* sortingGroup = nullptr;
  /// Holds the sprite and what the character carries, in the picture's own scale, facing left.
  Node* body = nullptr;

 protected:
  void OnDisable() override;

 private:
  Routine ProcessHop(Vec2 from);
  Routine ProcessFade(Vec2 door);
  void SetAlpha(float alpha);

  CharDirection curCharDir = CharDirection::left;
  RoutineHandle hopCor;
};
