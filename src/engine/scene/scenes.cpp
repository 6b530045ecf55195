/*
 * Gives game code its way to the SceneTree singleton. Load by name finds the number and passes it
 * to Load by number, which only notes the request, so a later one replaces it until
 * LoadPendingScene takes it up.
 */
#include "engine/scene/scenes.h"

#include "engine/scene/scene_tree.h"

BuildScope::BuildScope() { SceneTree::Instance().BeginBuild(); }
BuildScope::~BuildScope() { SceneTree::Instance().EndBuild(); }

void Scenes::Register(std::string name, Callback<Node&> builder) {
  SceneTree::Instance().scenes.push_back({std::move(name), std::move(builder)});
}

void Scenes::Load(std::string_view name) {
  SceneTree& tree = SceneTree::Instance();
  // When two scenes share a name, the first registered wins.
  for (size_t index = 0; index < tree.scenes.size(); ++index) {
    if (tree.scenes[index].name == name) return Load(static_cast<int>(index));
  }
  Log::Error("No scene is called {}", name);
}

void Scenes::Load(int buildIndex) {
  SceneTree& tree = SceneTree::Instance();
  // A bad number leaves an earlier request in place.
  if (buildIndex < 0 || buildIndex >= std::ssize(tree.scenes)) {
    return Log::Error("No scene has the number {}", buildIndex);
  }
  tree.pendingScene = buildIndex;
}

const std::string& Scenes::CurrentName() { return SceneTree::Instance().sceneName; }
Node& Scenes::Root() { return SceneTree::Instance().sceneRoot; }
Node& Scenes::PersistentRoot() { return SceneTree::Instance().persistentRoot; }
Node& Scenes::Top() { return SceneTree::Instance().top; }
