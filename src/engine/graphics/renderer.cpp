/*
 * Keeps renderers in the render queue while they are shown, and hands a group's drawing back to
 * the queue, which draws its members.
 */
#include "engine/graphics/renderer.h"

#include "engine/graphics/render_queue.h"
#include "engine/scene/node.h"

Renderer::Renderer() : serial_(RenderQueue::Instance().NextSerial()) {}

void Renderer::OnEnable() { RenderQueue::Instance().Add(*this); }

void Renderer::OnDisable() { RenderQueue::Instance().Remove(*this); }

void SortingGroup::Draw(DrawList& list, const Affine& worldToScreen) {
  RenderQueue::Instance().DrawMembers(this, list, worldToScreen);
}

void SortingGroup::OnEnable() {
  Renderer::OnEnable();
  RenderQueue::Instance().AddGroup(*this);
}

void SortingGroup::OnDisable() {
  RenderQueue::Instance().RemoveGroup(*this);
  Renderer::OnDisable();
}

Affine LocalToWorld(const Node& node) {
  const Mat4& matrix = node.WorldMatrix();
  // Leaves out the z axis and z values, keeping the x and y axes and the translation.
  return {Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3])};
}
