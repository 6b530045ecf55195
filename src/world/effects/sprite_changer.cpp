/*
 * Plays the sprites as a clip on the node's animator, adding one if needed.
 */
#include "world/effects/sprite_changer.h"

#include "engine/graphics/animator.h"
#include "engine/scene/node.h"

void SpriteChanger::OnEnable() {
  GetNode().GetOrAdd<Animator>().Play(AnimationClip{.frames = sprites, .frameSec = spd});
}
