#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

/// Whether a search also enters hidden children. The node it starts from always counts.
enum class Search { skipHidden, includeHidden };

/// Places a node by rules of its own, as an anchored UI rectangle does.
class Placement {
 public:
  /// Brings the node's position up to date, just before it is read or set.
  virtual void Settle() = 0;
  /// Someone else has set the node's position.
  virtual void OnMoved(Vec2 localPosition) = 0;
  /// The node was shown, hidden, or given another parent or place among its siblings.
  virtual void OnTreeChanged() = 0;

 protected:
  ~Placement() = default;
};

/// A named object of the scene tree: a position, children, and components that give it looks and
/// behaviour. A parent owns its children.
class Node : public Trackable {
 public:
  ~Node();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// The names from the scene's root down to here, joined by "/".
  std::string Path() const;

  // The tree.

  Node& AddChild(std::string name, Vec2 localPosition = {0, 0});
  Node* Parent() const { return parent_; }
  /// Adding or moving children invalidates this list: walk a copy if hooks may run meanwhile.
  const std::vector<Node*>& Children() const { return children_; }
  /// Moves to the end of `parent`'s children, keeping the local position, rotation and scale.
  void SetParent(Node& parent);
  /// An index past the end moves it to the end.
  void SetSiblingIndex(int index);
  /// The first node below this one, hidden or not, whose path ends in `tail` ("Shop/CloseBtn").
  Node* Find(std::string_view tail) const;
  bool PathEndsWith(std::string_view tail) const;
  /// True for `ancestor` itself too.
  bool IsInside(const Node& ancestor) const;

  /// Removes the node and all below it at the end of the frame.
  void Destroy();

  // Showing and hiding.

  void SetActive(bool active);
  /// This node's own switch.
  bool IsActive() const { return active_; }
  /// Active, and so are all its ancestors.
  bool IsShown() const { return shown_; }

  // Components. Searches of children are depth first and begin with this node.

  /// Wakes at once on a shown node, unless a builder is running (see scenes.h).
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }

  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  template <class T>
  T& GetOrAdd() {
    T* existing = Get<T>();
    return existing ? *existing : Add<T>();
  }

  template <class T>
  T* FindInChildren(Search search = Search::skipHidden) const {
    for (Component* component : ComponentsInChildren(search)) {
      if (auto* match = dynamic_cast<T*>(component)) return match;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> FindAllInChildren(Search search = Search::skipHidden) const {
    std::vector<T*> matches;
    for (Component* component : ComponentsInChildren(search)) {
      if (auto* match = dynamic_cast<T*>(component)) matches.push_back(match);
    }
    return matches;
  }

  /// The nearest one, beginning with this node.
  template <class T>
  T* FindInParents() const {
    for (const Node* node = this; node; node = node->parent_) {
      if (T* match = node->Get<T>()) return match;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  std::vector<Component*> ComponentsInChildren(Search search) const;

  // Where it is. The plain forms are flat, which is all the game needs, and leave z alone.

  Vec2 Position() const { return Position3D(); }
  Vec2 LocalPosition() const { return LocalPosition3D(); }
  Vec2 Scale() const { return scale_; }
  /// Local, in degrees, anticlockwise.
  float Angle() const;
  Node& SetPosition(Vec2 position);
  Node& SetLocalPosition(Vec2 position);
  Node& SetScale(Vec2 scale) { return SetScale3D(Vec3(scale, scale_.z)); }
  Node& SetScale(float scale) { return SetScale(Vec2(scale)); }
  Node& SetAngle(float degrees);

  Vec3 Position3D() const { return WorldMatrix()[3]; }
  Vec3 LocalPosition3D() const;
  Vec3 Scale3D() const { return scale_; }
  Quat Rotation() const;
  Quat LocalRotation() const { return rotation_; }
  Node& SetPosition3D(Vec3 position);
  Node& SetLocalPosition3D(Vec3 position);
  Node& SetScale3D(Vec3 scale);
  Node& SetRotation(Quat rotation);
  Node& SetLocalRotation(Quat rotation);

  const Mat4& WorldMatrix() const;
  Vec2 ToWorld(Vec2 local) const;
  /// Gives zero along an axis that is scaled to nothing.
  Vec2 ToLocal(Vec2 world) const { return ToLocal3D(Vec3(world, Position3D().z)); }
  Vec3 ToLocal3D(Vec3 world) const;

  Placement* GetPlacement() const { return placement_; }
  void SetPlacement(Placement* placement) { placement_ = placement; }
  /// For the placement itself: sets the local position without telling it.
  void PlaceAt(Vec2 localPosition);

 private:
  friend class SceneTree;

  Node(std::string name, Node* parent);

  void Attach(std::unique_ptr<Component> component);
  void Detach();
  /// Tells this node's placement, or else the nearest ones below, that their place changed.
  void TellPlacements();
  /// Works out again what is shown from here down, then calls the hooks that are due.
  void Refresh();
  void MarkShown(std::vector<Component*>& affected);
  void CollectComponents(Search search, std::vector<Component*>& found) const;
  void InvalidateWorld();
  const Mat4& SettledWorldMatrix() const;

  std::string name_;
  Node* parent_;
  std::vector<Node*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Placement* placement_ = nullptr;

  Vec3 position_{0, 0, 0};
  Vec3 scale_{1, 1, 1};
  Quat rotation_{1, 0, 0, 0};
  mutable Mat4 world_{1};
  mutable bool worldStale_ = true;

  bool active_ = true;
  bool shown_ = false;
  /// Held back from showing until the running builder returns.
  bool building_ = false;
};
