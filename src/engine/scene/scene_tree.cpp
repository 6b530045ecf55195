/*
 * Carries components through their lives by way of waiting lists. EndBuild wakes what a builder
 * made, List queues components to start and update, and the frame steps walk those queues.
 * Destruction goes through DestroyNow and DestroyDoomed, which run the closing hooks before they
 * free anything. The queues hold handles, which are tested before use, since a hook may destroy
 * what a later entry refers to.
 */
#include "engine/scene/scene_tree.h"

#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"

// AddRoot runs while the members declared after the roots, such as buildDepth_, are still unmade,
// so of this tree it may use only top.
SceneTree::SceneTree()
    : top("", nullptr), persistentRoot(AddRoot("Persistent")), sceneRoot(AddRoot("Scene")) {}

Node& SceneTree::AddRoot(std::string name) {
  // Not AddChild, which would ask for this tree while it is being made.
  Node& root = *top.children_.emplace_back(new Node(std::move(name), &top));
  root.shown_ = true;
  return root;
}

void SceneTree::LoadPendingScene() {
  if (!pendingScene) return;
  // The request is cleared before any hook or builder runs, so a load that they ask for waits for
  // the next call. The scene is copied because registering another may move the vector.
  const Scene scene = scenes[*std::exchange(pendingScene, std::nullopt)];
  Empty(sceneRoot);
  sceneName = scene.name;
  const BuildScope scope;
  scene.builder(sceneRoot);
}

// Scopes nest: a builder that instantiates goes from depth 1 to 2 and back to 1, and nothing wakes
// until 0. The lists are taken out first, so hooks can open builds of their own. Sync waits until
// every node has been marked.
void SceneTree::EndBuild() {
  if (--buildDepth_ > 0) return;
  const auto nodes = std::exchange(builtNodes_, {});
  auto affected = std::exchange(builtComponents_, {});
  for (Node* node : nodes) node->building_ = false;
  for (Node* node : nodes) node->MarkShown(affected);
  for (Component* component : affected) component->Sync();
}

// An unstarted component that is enabled twice gets two entries in starting_, and started_ makes
// StartComponents skip the second. listed_ keeps it to one entry in updating_.
void SceneTree::List(Component& component) {
  if (!component.started_) starting_.emplace_back(component);
  if (!component.wantsUpdate_ && !component.wantsLateUpdate_) return;
  if (!std::exchange(component.listed_, true)) updating_.emplace_back(component);
}

// These loops go by index because a hook may enable more components.

void SceneTree::StartComponents() {
  for (size_t i = 0; i < starting_.size(); ++i) {
    Component* component = starting_[i].Get();
    if (component && component->live_ && !std::exchange(component->started_, true)) {
      component->Start();
    }
  }
  starting_.clear();
}

void SceneTree::UpdateComponents() {
  for (size_t i = 0; i < updating_.size(); ++i) {
    Component* component = updating_[i].Get();
    // A component enabled during this loop has not started, so its first Update comes only after
    // the Start in LateUpdateComponents.
    if (component && component->live_ && component->started_ && component->wantsUpdate_) {
      component->Update();
    }
  }
}

void SceneTree::LateUpdateComponents() {
  // What was shown during this frame starts before it is first drawn.
  StartComponents();
  for (size_t i = 0; i < updating_.size(); ++i) {
    Component* component = updating_[i].Get();
    if (component && component->live_ && component->started_ && component->wantsLateUpdate_) {
      component->LateUpdate();
    }
  }
  // Entries leave the list only here, so indexes hold during the loops; clearing listed_ lets List
  // add the component again.
  std::erase_if(updating_, [](const Handle<Component>& component) {
    if (!component) return true;
    component->listed_ =
        component->live_ && (component->wantsUpdate_ || component->wantsLateUpdate_);
    return !component->listed_;
  });
}

void SceneTree::DestroyDoomed() {
  while (!doomedNodes_.empty() || !doomedComponents_.empty()) {
    DestroyNow(std::exchange(doomedNodes_, {}));
    for (const Handle<Component>& doomed : std::exchange(doomedComponents_, {})) {
      Component* component = doomed.Get();
      if (!component) continue;
      component->Shutdown();
      Scheduler::Instance().FreeStopped();
      auto& siblings = component->GetNode().components_;
      const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
      // Taken out of the vector before it dies, so its destructor meets a list that is already in
      // order.
      const auto removed = std::move(*place);
      siblings.erase(place);
    }
  }
}

void SceneTree::Empty(Node& root) {
  while (!root.children_.empty()) DestroyNow({root.children_.begin(), root.children_.end()});
  for (const auto& component : root.components_) component->Destroy();
  DestroyDoomed();
}

void SceneTree::DestroyNow(const std::vector<Handle<Node>>& nodes) {
  if (nodes.empty()) return;
  // Every hook runs before anything is freed, so hooks may still use their neighbours.
  for (const Handle<Node>& node : nodes) {
    if (node) node->SetActive(false);
  }
  for (const Handle<Node>& node : nodes) {
    if (!node) continue;
    for (Component* component : node->ComponentsInChildren(Search::includeHidden)) {
      component->Shutdown();
    }
  }
  Scheduler::Instance().FreeStopped();
  for (const Handle<Node>& node : nodes) {
    if (!node) continue;
    node->Detach();
    delete node.Get();
  }
}

void SceneTree::Clear() {
  // Hooks of dying persistent objects may add to the scene root again, so both are emptied until
  // neither has children.
  do {
    Empty(sceneRoot);
    Empty(persistentRoot);
  } while (!sceneRoot.children_.empty() || !persistentRoot.children_.empty());
}

// A snapshot of plain pointers, which holds only until a component is freed.
std::vector<Component*> SceneTree::AwakeComponents() const {
  auto components = top.ComponentsInChildren(Search::skipHidden);
  std::erase_if(components, [](const Component* component) { return !component->awake_; });
  return components;
}

void SceneTree::TellPause(bool paused) {
  for (Component* component : AwakeComponents()) component->OnApplicationPause(paused);
}

void SceneTree::TellFocus(bool focused) {
  for (Component* component : AwakeComponents()) component->OnApplicationFocus(focused);
}

void SceneTree::TellQuit() {
  for (Component* component : AwakeComponents()) component->OnApplicationQuit();
}
