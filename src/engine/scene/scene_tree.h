#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/singleton.h"

/// The engine's side of the tree: its roots, and the lists of what is waiting to wake, start,
/// update or die. Game code goes through scenes.h.
class SceneTree : public Singleton<SceneTree> {
 public:
  struct Scene {
    std::string name;
    Callback<Node&> builder;
  };

  SceneTree();

  // The steps of a frame.
  void LoadPendingScene();
  void StartComponents();
  void UpdateComponents();
  void LateUpdateComponents();
  void DestroyDoomed();

  void TellPause(bool paused);
  void TellFocus(bool focused);
  void TellQuit();

  /// Destroys every object, the persistent ones too.
  void Clear();

  void BeginBuild() { ++buildDepth_; }
  void EndBuild();
  bool IsBuilding() const { return buildDepth_ > 0; }

  Node top;
  Node& persistentRoot;
  Node& sceneRoot;
  std::vector<Scene> scenes;
  std::string sceneName;
  std::optional<int> pendingScene;

 private:
  friend class Component;
  friend class Node;

  Node& AddRoot(std::string name);
  /// Takes note of a component that has just been enabled.
  void List(Component& component);
  /// Destroys all that is below a root, and the components on it.
  void Empty(Node& root);
  void DestroyNow(const std::vector<Handle<Node>>& nodes);
  std::vector<Component*> AwakeComponents() const;

  int buildDepth_ = 0;
  std::vector<Node*> builtNodes_;
  std::vector<Component*> builtComponents_;
  std::vector<Handle<Component>> starting_;
  std::vector<Handle<Component>> updating_;
  std::vector<Handle<Node>> doomedNodes_;
  std::vector<Handle<Component>> doomedComponents_;
};
