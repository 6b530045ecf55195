/*
 * Checks how prefabs are copied, looked up by number and cached, and how the UI script helpers
 * find and track components. The fixture registers one builder under "ovens/7", so that path
 * succeeds and neighbours such as "ovens/8" fail. TakeError consumes an expected message after the
 * call that caused it. Destroyed nodes are given a step to disappear before the results are
 * counted.
 */
#include "engine/scene/node_layer.h"
#include "engine/ui/button.h"
#include "framework/assets/cached_asset.h"
#include "framework/assets/object_util.h"
#include "framework/ui_generator/ui_base.h"
#include "framework/ui_generator/ui_component_util.h"
#include "framework/ui_generator/ui_generator_settings.h"
#include "toolbox_test.h"

namespace {

using namespace Quillbark::Util;
using namespace Quillbark::UIv2;

struct Oven : Component {};

Oven& BuildOven(Node& parent) {
  // The pose is deliberately unusual, so a copy that kept it would be noticed.
  Node& oven = parent.AddChild("Oven", {5, 5}).SetScale(3).SetAngle(45);
  oven.AddChild("Door").AddChild("Knob").Add<Button>();
  return oven.Add<Oven>();
}

class AssetsTest : public ToolboxTest {
 protected:
  AssetsTest() { Prefabs::Instance().Register<Oven>("ovens/7", BuildOven); }
};

TEST_F(AssetsTest, ACopyTakesTheGivenPoseAndStaysEvenWithoutTheComponent) {
  Node& kitchen = root.AddChild("Kitchen", {1, 2});
  Node& oven = ObjectUtil::LoadAndInstantiate<Oven>("ovens/7", &kitchen)->GetNode();
  // The copy sits at its parent's origin with scale 1 and no turn; nothing of the template's own
  // pose remains.
  EXPECT_EQ(std::tuple(oven.Position(), oven.Scale(), oven.Angle()),
            std::tuple(Vec2(1, 2), Vec2(1), 0.f));
  ObjectUtil::ChangeLayerWithAllChilds(&oven, 5);
  // The knob is a grandchild, so the layer has to reach the whole tree and not just direct
  // children.
  EXPECT_EQ(oven.Find("Knob")->Get<NodeLayer>()->layer, 5);

  // The prefab exists but its root has no button. The caller gets null and an error, while the
  // copy made for the request stays in the kitchen.
  EXPECT_FALSE(ObjectUtil::LoadAndInstantiate<Button>("ovens/7", &kitchen));
  EXPECT_TRUE(TakeError("해당 컴포넌트를 찾을 수 없습니다. type: Button"));
  EXPECT_FALSE(ObjectUtil::LoadAndInstantiate<Oven>("ovens/8", &kitchen));
  // Passing the component removes its whole node, which leaves only the copy from the failed
  // request.
  ObjectUtil::SafeDestroy(oven.Get<Oven>());
  Step();
  EXPECT_EQ(kitchen.Children().size(), 1u);
}

TEST_F(AssetsTest, TemplatesAreFoundByNumberAndKeptUntilCleared) {
  PrefabLoader& loader = PrefabLoader::Instance();
  // Types and path formats are matched one to one. Two formats for one type are refused as a
  // whole, so the lookup below finds no format.
  loader.AddResourcePathes({typeid(Oven)}, {"ovens/{0}", "extra"});
  EXPECT_TRUE(TakeError("매개변수가"));
  EXPECT_FALSE(loader.GetPrefab<Oven>(7));
  EXPECT_TRUE(TakeError("pathFormat"));

  loader.AddResourcePathes({typeid(Oven)}, {"ovens/{0}"});
  EXPECT_TRUE(ObjectUtil::LoadAndInstantiate<Oven>(7, nullptr));
  // A new format does not touch templates already loaded: number 7 is still served from the cache,
  // even after another type is cleared.
  loader.AddResourcePathes({typeid(Oven)}, {"stoves/{0}"});
  loader.ClearAllPrefabs<Button>();
  EXPECT_TRUE(loader.GetPrefab<Oven>(7));
  loader.ClearAllPrefabs<Oven>();
  // With the cache gone, the number goes through the new format to "stoves/7", which was not
  // registered.
  EXPECT_FALSE(loader.GetPrefab<Oven>(7));
  EXPECT_TRUE(TakeError("type: Oven,  path: stoves/7"));
}

TEST_F(AssetsTest, ACacheUnloadsWhatItDrops) {
  CachedAsset<AudioClip> sounds;
  AudioClip* click = sounds.Get("sound/click");
  click->LoadAudioData();
  sounds.Remove("sound/click");
  // The clip object outlives its removal; only its audio data is released.
  EXPECT_FALSE(click->IsAudioDataLoaded() || sounds.IsCached("sound/click"));

  CachedAsset<Sprite> pictures;
  // Weak pointers watch the pictures without keeping them alive.
  const auto gold = pictures.Get("icons/gold").Resolve()->weak_from_this();
  const auto unused = Sprite("icons/gift").Resolve()->weak_from_this();
  pictures.Remove("icons/gold");
  EXPECT_TRUE(gold.expired());
  EXPECT_FALSE(pictures.Get("icons/none"));
  EXPECT_TRUE(TakeError("Get : icons/none는 존재하지 않는 Asset 입니다."));

  CachedAsset<Oven> ovens;
  EXPECT_TRUE(ovens.Get("ovens/7"));
  // Removing one picture left this unrelated one loaded. Clearing the prefab cache then sweeps out
  // everything unused, this picture included.
  EXPECT_FALSE(unused.expired());
  ovens.Clear();
  EXPECT_TRUE(unused.expired());
  // An unloaded picture is not lost: using it again loads it again.
  EXPECT_TRUE(Sprite("icons/gift").Resolve());
}

TEST_F(AssetsTest, LookupsTakeExactPathsAndOnlyAMissingNodeIsAnError) {
  const Oven& oven = BuildOven(root);
  EXPECT_TRUE(UIComponentUtil::FindComponent<Button>(&oven, "Door/Knob"));
  // The node exists and merely lacks a button, so the result is null without an error.
  EXPECT_FALSE(UIComponentUtil::FindComponent<Button>(&oven, "Door"));
  // The path must start at a direct child. Unlike Node::Find, this lookup does not search deeper
  // levels.
  EXPECT_FALSE(UIComponentUtil::FindComponent<Button>(&oven, "Knob"));
  EXPECT_TRUE(TakeError("FindComponent<Button>] 오브젝트를 찾지 못했습니다. path: Knob"));
  EXPECT_FALSE(UIGeneratorSettings::Instance()->_tokenDataList.empty());
}

TEST_F(AssetsTest, TheScriptMountedLastStaysUntilItDies) {
  auto& first = root.AddChild("First").Add<UIBase>();
  auto& second = root.AddChild("Second").Add<UIBase>();
  AssignHelper::MountUI(&first);
  AssignHelper::MountUI(&second);
  // The first script was already replaced, so unmounting it must not clear the second.
  AssignHelper::UnmountUI(&first);
  EXPECT_EQ(AssignHelper::MountedScript(), &second);
  second.Destroy();
  Step();
  // The helper must forget a destroyed script by itself, or callers would be left with a dangling
  // pointer.
  EXPECT_FALSE(AssignHelper::MountedScript());
}

}  // namespace
