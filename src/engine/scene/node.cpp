/*
 * Keeps the scene tree: who owns whom, what is shown, and where each node is. Showing works in two
 * passes, first the flags of the whole subtree and then the hooks. World matrices are cached and
 * worked out on demand: a setter marks the subtree stale, and the next read rebuilds the chain
 * from the nearest fresh ancestor. A node with a placement gets its position from there, so reads
 * settle the placement before they trust position_ or the cache.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/scene_tree.h"

Node::Node(std::string name, Node* parent)
    : name_(std::move(name)), parent_(parent), shown_(!parent) {}

Node::~Node() {
  Expire();
  // Each child leaves the list before it is destroyed, so the list never holds a dead node.
  // Children go before this node's own components.
  while (!children_.empty()) {
    const std::unique_ptr<Node> child(children_.back());
    children_.pop_back();
  }
  while (!components_.empty()) {
    const auto component = std::move(components_.back());
    components_.pop_back();
  }
}

std::string Node::Path() const {
  // The root's own name is left out: CloseBtn in Shop under the root gives "Shop/CloseBtn".
  return parent_ && parent_->parent_ ? parent_->Path() + "/" + name_ : name_;
}

Node& Node::AddChild(std::string name, Vec2 localPosition) {
  Node& child = *children_.emplace_back(new Node(std::move(name), this));
  child.position_ = Vec3(localPosition, 0);
  // Under a builder the child stays hidden and is noted in the tree's list; otherwise it takes its
  // parent's state at once, with no hooks due since it has no components yet.
  if (SceneTree& tree = SceneTree::Instance(); tree.IsBuilding()) {
    child.building_ = true;
    tree.builtNodes_.push_back(&child);
  } else {
    child.shown_ = shown_;
  }
  return child;
}

void Node::SetParent(Node& parent) {
  // Such a move would close the parent chain into a loop, and the walks up and down would not end.
  if (parent.IsInside(*this)) return Log::Error("{} cannot go inside itself", Path());
  // Told both before and after the move, so placements hear of it under the old parent as well as
  // the new one.
  TellPlacements();
  Detach();
  parent_ = &parent;
  parent.children_.push_back(this);
  InvalidateWorld();
  TellPlacements();
  Refresh();
}

void Node::Detach() {
  if (parent_) std::erase(parent_->children_, this);
}

void Node::TellPlacements() {
  if (placement_) return placement_->OnTreeChanged();
  for (Node* child : children_) child->TellPlacements();
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  // Taken out first, so the index counts the remaining siblings: moving A to 1 in A, B, C gives B,
  // A, C.
  Detach();
  auto& siblings = parent_->children_;
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
  TellPlacements();
}

Node* Node::Find(std::string_view tail) const {
  for (Node* child : children_) {
    if (child->PathEndsWith(tail)) return child;
    if (Node* found = child->Find(tail)) return found;
  }
  return nullptr;
}

bool Node::PathEndsWith(std::string_view tail) const {
  if (!tail.ends_with(name_)) return false;
  // For "Shop/CloseBtn", CloseBtn strips its name, leaving "Shop/", and asks its parent about
  // "Shop". A tail of "BigCloseBtn" leaves "Big", which has no slash, and fails.
  tail.remove_suffix(name_.size());
  if (tail.empty()) return true;
  return tail.back() == '/' && parent_ && parent_->PathEndsWith(tail.substr(0, tail.size() - 1));
}

bool Node::IsInside(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

void Node::Destroy() { SceneTree::Instance().doomedNodes_.emplace_back(this); }

void Node::SetActive(bool active) {
  if (std::exchange(active_, active) == active) return;
  if (placement_) placement_->OnTreeChanged();
  Refresh();
}

void Node::Refresh() {
  // All flags change before any hook runs, so a hook sees the whole subtree as it will be.
  std::vector<Component*> affected;
  MarkShown(affected);
  if (shown_) {
    // An OnDisable may be showing the node again before the rest have heard that it was hidden.
    // Their routines have ended, so they too need both hooks.
    for (Component* component : affected) {
      if (std::exchange(component->live_, false)) component->OnDisable();
    }
  }
  // If a hook has changed the tree again, the nested Refresh has already synced these, and Sync
  // finds nothing left to do.
  for (Component* component : affected) component->Sync();
}

void Node::MarkShown(std::vector<Component*>& affected) {
  const bool shown = active_ && !building_ && (!parent_ || parent_->shown_);
  // Nodes below depend on this flag alone among their ancestors', so an unchanged one ends the
  // walk.
  if (std::exchange(shown_, shown) == shown) return;
  for (const auto& component : components_) {
    // Routines stop here, before any hook, and stay stopped even if an OnDisable shows the node
    // again.
    if (!shown) component->StopAllRoutines();
    affected.push_back(component.get());
  }
  for (Node* child : children_) child->MarkShown(affected);
}

void Node::Attach(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  added.node_ = this;
  added.OnAttach();
  // On a hidden node the component waits for the Refresh that shows it.
  if (!shown_) return;
  if (SceneTree& tree = SceneTree::Instance(); tree.IsBuilding()) {
    tree.builtComponents_.push_back(&added);
  } else {
    added.Sync();
  }
}

std::vector<Component*> Node::ComponentsInChildren(Search search) const {
  std::vector<Component*> found;
  CollectComponents(search, found);
  return found;
}

void Node::CollectComponents(Search search, std::vector<Component*>& found) const {
  for (const auto& component : components_) found.push_back(component.get());
  for (const Node* child : children_) {
    if (child->active_ || search == Search::includeHidden) child->CollectComponents(search, found);
  }
}

float Node::Angle() const { return glm::degrees(glm::roll(rotation_)); }

Node& Node::SetAngle(float degrees) {
  return SetLocalRotation(glm::angleAxis(glm::radians(degrees), Vec3(0, 0, 1)));
}

Node& Node::SetPosition(Vec2 position) { return SetPosition3D(Vec3(position, Position3D().z)); }

Node& Node::SetLocalPosition(Vec2 position) {
  return SetLocalPosition3D(Vec3(position, position_.z));
}

Vec3 Node::LocalPosition3D() const {
  if (placement_) placement_->Settle();
  return position_;
}

Quat Node::Rotation() const { return parent_ ? parent_->Rotation() * rotation_ : rotation_; }

Node& Node::SetPosition3D(Vec3 position) {
  return SetLocalPosition3D(parent_ ? parent_->ToLocal3D(position) : position);
}

Node& Node::SetLocalPosition3D(Vec3 position) {
  // Settled first, so that work still pending in the placement does not come after the new
  // position and replace it.
  if (placement_) placement_->Settle();
  position_ = position;
  InvalidateWorld();
  if (placement_) placement_->OnMoved(position);
  return *this;
}

void Node::PlaceAt(Vec2 localPosition) {
  // An unchanged position keeps the cached matrices of the whole subtree.
  if (Vec2(position_) == localPosition) return;
  position_ = Vec3(localPosition, position_.z);
  InvalidateWorld();
}

Node& Node::SetScale3D(Vec3 scale) {
  scale_ = scale;
  InvalidateWorld();
  return *this;
}

Node& Node::SetRotation(Quat rotation) {
  // World rotation is the parent's times the local one, so the parent's is undone from the left.
  return SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

Node& Node::SetLocalRotation(Quat rotation) {
  rotation_ = rotation;
  InvalidateWorld();
  return *this;
}

void Node::InvalidateWorld() {
  // Below a stale node everything is stale already.
  if (std::exchange(worldStale_, true)) return;
  for (Node* child : children_) child->InvalidateWorld();
}

const Mat4& Node::WorldMatrix() const {
  // Settling may move the node and make matrices stale, so it must come before the cache is read.
  // The walk stops at the nearest placement, this node's own included.
  for (const Node* node = this; node; node = node->parent_) {
    if (!node->placement_) continue;
    node->placement_->Settle();
    break;
  }
  return SettledWorldMatrix();
}

const Mat4& Node::SettledWorldMatrix() const {
  if (!worldStale_) return world_;
  Mat4 local = glm::mat4_cast(rotation_);
  // Scaling the columns applies scale before rotation; the position then fills the last column.
  for (int axis = 0; axis < 3; ++axis) local[axis] *= scale_[axis];
  local[3] = glm::vec4(position_, 1);
  // The parent is brought up to date first, so a fresh node never has a stale ancestor.
  // InvalidateWorld relies on this when it stops early.
  world_ = parent_ ? parent_->SettledWorldMatrix() * local : local;
  worldStale_ = false;
  return world_;
}

Vec2 Node::ToWorld(Vec2 local) const { return WorldMatrix() * glm::vec4(local, 0, 1); }

Vec3 Node::ToLocal3D(Vec3 world) const {
  // Undoes the transforms from the root down, at each node in the order position, rotation, scale.
  // With position 10, scale 2 and no rotation, 14 becomes 4, then 2.
  const Vec3 inParent = parent_ ? parent_->ToLocal3D(world) : world;
  Vec3 local = inParent - LocalPosition3D();
  if (rotation_ != glm::identity<glm::quat>()) local = glm::inverse(rotation_) * local;
  for (int axis = 0; axis < 3; ++axis) {
    local[axis] = scale_[axis] != 0 ? local[axis] / scale_[axis] : 0;
  }
  return local;
}
