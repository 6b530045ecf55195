#pragma once

class Animator;
class Node;
class ParticleSystem;

// Small lives for things that would otherwise stand still. They run only while shown.

namespace kit {

/// Grows into place whenever it is shown.
void PopIn(Node& node);
/// Breathes, to ask for a tap.
void Pulse(Node& node, float amount = 0.06f);
/// Floats up and down, by this distance in its parent's units.
void Bob(Node& node, float distance);
void Spin(Node& node, float degreesPerSec);
/// An animator whose trigger "active" bumps the node once.
Animator& Bump(Node& node);
/// A burst of confetti from the middle of `parent`, whenever it is shown.
ParticleSystem& Confetti(Node& parent);

}  // namespace kit
