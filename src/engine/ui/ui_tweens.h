#pragma once

#include "engine/scene/tween.h"

class CanvasGroup;
class Graphic;
class ScrollView;

// Each tween's target, for `KillTweens`, is the component that it is given.

Tween TweenFade(Graphic& graphic, float alpha, float seconds);
Tween TweenFade(CanvasGroup& group, float alpha, float seconds);
Tween TweenColor(Graphic& graphic, Color color, float seconds);
/// To an offset in pixels.
Tween TweenScroll(ScrollView& view, float offset, float seconds);
