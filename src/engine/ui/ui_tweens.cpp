/*
 * Builds tweens for UI values by giving TweenTo a way to read and a way to write each one.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"

namespace {

// The field is held by reference, so it must live as long as the owner, best as part of it.
template <class T>
Tween TweenField(const Trackable& owner, T& field, T to, float seconds) {
  return TweenTo(
      owner, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

template <class Owner, class T, class Result>
Tween TweenProperty(Owner& owner, T (Owner::*get)() const, Result (Owner::*set)(T), T to,
                    float seconds) {
  return TweenTo(
      owner, [&owner, get] { return (owner.*get)(); },
      [&owner, set](T value) { (owner.*set)(value); }, to, seconds);
}

}  // namespace

Tween TweenFade(Graphic& graphic, float alpha, float seconds) {
  return TweenField(graphic, graphic.color.a, alpha, seconds);
}

Tween TweenFade(CanvasGroup& group, float alpha, float seconds) {
  return TweenField(group, group.alpha, alpha, seconds);
}

Tween TweenColor(Graphic& graphic, Color color, float seconds) {
  return TweenField(graphic, graphic.color, color, seconds);
}

// Each step goes through SetOffset, which stops any coasting, so the view's inertia does not pull
// against the tween.
Tween TweenScroll(ScrollView& view, float offset, float seconds) {
  return TweenProperty(view, &ScrollView::Offset, &ScrollView::SetOffset, offset, seconds);
}
