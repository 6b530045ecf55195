#pragma once

#include <vector>

#include "engine/base/callback.h"
#include "engine/base/handle.h"
#include "engine/scene/routine.h"

class Node;

/// A piece of behaviour or looks on a Node. It wakes when first shown, then gets `OnEnable`, then
/// `Start` before its first `Update`. Its routines end when its node or an ancestor is hidden.
class Component : public Trackable {
 public:
  virtual ~Component();

  /// Valid from `OnAttach` on, not in the constructor.
  Node& GetNode() const { return *node_; }

  // Short for the same calls on the node.
  void SetActive(bool active);
  bool IsActive() const;
  bool IsShown() const;

  /// A disabled component gets no frame hooks and is not drawn; its routines go on.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }

  /// Runs the routine up to its first wait. On a hidden node it does nothing.
  RoutineHandle StartRoutine(Routine routine);
  /// Calls `action` after this much game time, unless the node is hidden first.
  RoutineHandle After(float seconds, Action action);
  void StopAllRoutines();

  /// Removes this component at the end of the frame.
  void Destroy();

 protected:
  /// Runs inside `Node::Add`, shown or not, for what must exist before a builder goes on.
  virtual void OnAttach() {}
  virtual void Awake() {}
  /// Runs inside the call that shows, and may hide again.
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}
  /// Only for a component that has woken.
  virtual void OnDestroy() {}

  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Node;
  friend class SceneTree;

  // Override these to be called every frame. The defaults take the component off the list.
  virtual void Update() { wantsUpdate_ = false; }
  /// After all updates, routines and tweens of the frame.
  virtual void LateUpdate() { wantsLateUpdate_ = false; }

  /// Calls the hooks that are due after the node was shown or hidden.
  void Sync();
  void Shutdown();

  Node* node_ = nullptr;
  std::vector<RoutineHandle> routines_;
  bool enabled_ = true;
  bool awake_ = false;
  /// Between OnEnable and OnDisable.
  bool live_ = false;
  bool started_ = false;
  bool dying_ = false;
  /// On the tree's list of components with frame hooks.
  bool listed_ = false;
  bool wantsUpdate_ = true;
  bool wantsLateUpdate_ = true;
};
