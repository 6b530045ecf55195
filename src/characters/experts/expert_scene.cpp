/*
 * Builds one expert for each catalogue row, with its post, skill behaviour and animated figure,
 * and gathers them in ExpertMgr together with the notice banner. A row's type decides the post and
 * the behaviour; its key links the expert to its info and its saved state. The garden's host is
 * built apart, since it appears with the facility and not by being on duty. The bakery and the
 * garden must be built before any of this runs.
 */
#include "characters/experts/expert_scene.h"

#include "characters/experts/cashier_behaviour.h"
#include "characters/experts/cycle_behaviours.h"
#include "characters/experts/expert_catalogue.h"
#include "characters/experts/expert_display.h"
#include "characters/experts/expert_mgr.h"
#include "characters/experts/expert_notice.h"
#include "characters/experts/passive_behaviours.h"
#include "characters/figure_view.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "ui_kit/kit.h"
#include "world/facilities/facility_place.h"
#include "world/facilities/facility_scene.h"
#include "world/garden/garden_mgr.h"

namespace {

// Relative to the expert's node; the cool-time bar and the skill badge both start from here.
constexpr Vec2 kOverHead{0, 1.72f};

/// Experts of one type share a post.
struct Post {
  // Relative to the bakery, whose node carries all the posts.
  Vec2 position;
  CharDirection facing;
};

Post PostOf(ExpertType type) {
  using enum CharDirection;
  // With no default label, a compiler can warn about a type that is left out. Such a type would
  // share the last post with match_game_item.
  switch (type) {
    case ExpertType::marketer: return {{-4.45f, -6.0f}, right};
    case ExpertType::guard: return {{1.5f, -5.45f}, left};
    // In front of the take-away counter: the boosters cover the right wall.
    case ExpertType::waiter: return {{3.6f, 1.7f}, left};
    case ExpertType::promote: return {{-3.3f, -6.0f}, right};
    case ExpertType::bakery_cashier: return {{3.2f, 3.05f}, left};
    case ExpertType::gold_per_min_buff: return {{-3.85f, 2.15f}, right};
    case ExpertType::match_game_item: break;
  }
  return {{1.4f, 3.85f}, left};
}

ExpertCoolTimeCanvas& BuildBar(Node& expert, Color color) {
  Node& holder = expert.AddChild("CoolTime", kOverHead);
  Node& canvas = AddCanvas(holder, "Canvas", CanvasKind::world);
  auto& bar = holder.Add<ExpertCoolTimeCanvas>();
  // The component drives just the fill of the bar, which sits on a world canvas and so stays with
  // the expert.
  bar.barImg = &kit::ProgressBar(canvas, "Bar", kit::Size(96, 26), color).fill;
  return bar;
}

/// Sparkles, and the skill's icon where the bar was.
ExpertSkillActiveEffect& BuildActiveEffect(Node& expert, ExpertType type) {
  Node& node = expert.AddChild("SkillEffect");
  // At 6 per second, each living 0.7 to 1.1 seconds, about five sparkles are in the air at once.
  const ParticleStyle sparkles{.sprites = {"effects/sparkle"},
                               .perSecond = 6,
                               .area = {110, 90},
                               .lifeSec = {0.7f, 1.1f},
                               .speed = {30, 70},
                               .direction = {70, 110},
                               .size = {24, 44}};
  node.AddChild("Sparkles", {0, 0.6f}).Add<ParticleSystem>(sparkles).playOnEnable = true;
  // A type without an entry in the catalogue keeps its sparkles but gets no badge.
  if (const ExpertTypeInfo* look = ExpertLoader::Instance().GetExpertTypeInfo(type)) {
    // The badge sits at height 1.72 + 0.15 = 1.87. Its half scale applies to its children too, so
    // the rays end up at 1.8 * 0.5 = 0.9 of their own size.
    Node& badge = node.AddChild("Badge", kOverHead + Vec2(0, 0.15f)).SetScale(0.5f);
    kit::Spin(AddSprite(badge, "Rays", "effects/glow", {0, 0}, SortingLayer::drops)
                  .GetNode()
                  .SetScale(1.8f),
              40);
    // Order 1 on the shared layer puts the icon in front of the rays.
    kit::Pulse(AddSprite(badge, "Icon", look->sprite, {0, 0}, SortingLayer::drops, 1).GetNode(),
               0.12f);
  }
  return node.Add<ExpertSkillActiveEffect>();
}

// For skills that rest, act for a while and rest again: Skill must have both a coolTimeCanvas and
// an activeEffect. The cashier has a bar but no such effect, so it is built separately.
template <class Skill>
Skill& BuildCycleSkill(Node& expert, ExpertType type) {
  auto& skill = expert.Add<Skill>();
  skill.coolTimeCanvas = &BuildBar(expert, kit::kButter);
  skill.activeEffect = &BuildActiveEffect(expert, type);
  return skill;
}

BakeryCashierExpertBehaviour& BuildCashierSkill(Node& expert) {
  auto& skill = expert.Add<BakeryCashierExpertBehaviour>();
  // The take-away place is looked up under the bakery, so it has to be there already.
  const Node& bakery = BuiltFacility(FacilityType::bakery).GetNode();
  skill.takeAwayPlaceTr = &bakery.FindInChildren<FacilityTakeAwayPlace>()->GetNode();
  // The two directions belong together: with a line running towards negative x, facing right is
  // facing its head. Turn both if the counter moves.
  skill.waitListDir = {-1, 0};
  skill.charDirection = CharDirection::right;
  skill.coolTimeCanvas = &BuildBar(expert, kit::kMint);
  return skill;
}

ExpertBehaviour& BuildSkill(Node& expert, ExpertType type) {
  // The last two kinds get neither bar nor effect. A type not listed falls through to the puzzle
  // behaviour, matching the fallback in MakeExpertInfo.
  switch (type) {
    using enum ExpertType;
    case marketer: return BuildCycleSkill<MarketerExpertBehaviour>(expert, type);
    case guard: return BuildCycleSkill<GuardExpertBehaviour>(expert, type);
    case waiter: return BuildCycleSkill<WaiterExpertBehaviour>(expert, type);
    case promote: return BuildCycleSkill<PromoteExpertBehaviour>(expert, type);
    case bakery_cashier: return BuildCashierSkill(expert);
    case gold_per_min_buff: return expert.Add<GoldPerMinBuffBehaviour>();
    case match_game_item: break;
  }
  return expert.Add<MatchGameItemBehaviour>();
}

Expert& BuildExpert(Node& posts, const ExpertData& row) {
  const Post post = PostOf(row.expertType);
  Node& node = posts.AddChild(row.key, post.position);
  auto& expert = node.Add<Expert>();
  // ExpertMgr finds experts by this key and takes the first match, so keys must be unique in the
  // catalogue.
  expert.key = row.key;
  expert.expertBehaviour = &BuildSkill(node, row.expertType);

  expert.animMgr = &BuildFigure<ExpertAnimMgr>(node);
  expert.animMgr->SetDirection(post.facing);
  const std::string& portrait = row.thum.Path();
  // The animation frames live beside the portrait: a path "figures/a/thum" gives the folder
  // "figures/a". A path without a slash would be used whole.
  expert.animMgr->animator->AddFigure(portrait.substr(0, portrait.rfind('/')), {"idle", "active"});
  if (row.expertType == ExpertType::guard) {
    // Against the front wall, behind those who wait in the lane.
    expert.animMgr->sortingGroup->SetSorting(SortingLayer::under_object, kLaneSideOrder + 1);
  }
  return expert;
}

void BuildGardenHost() {
  Node& garden = BuiltFacility(FacilityType::garden).GetNode();
  Node& node = garden.AddChild("Host", {2.7f, 2.9f});
  auto& display = node.Add<ExpertDisplay>();
  // Ownership of the garden decides whether the host shows, and the end of a switch to the garden
  // area makes it check again.
  display.facilityType = FacilityType::garden;
  display.areaType = AreaType::garden;
  display.sprites = {"figures/grandma/idle_0", "figures/grandma/idle_1"};
  display.figure = &BuildFigure(node);
  // GardenMgr must already be on the garden's node.
  garden.Get<GardenMgr>()->expertDisaplays.push_back(&display);
}

}  // namespace

void BuildExperts(Node& scene) {
  auto& mgr = scene.AddChild("ExpertMgr").Add<ExpertMgr>();
  Node& posts = BuiltFacility(FacilityType::bakery).GetNode().AddChild("Experts");
  for (const ExpertData& row : ExpertLoader::Instance().GetExpertDatas()) {
    // Experts are added in the catalogue's order, the same order in which ExpertMgr later builds
    // their infos.
    mgr.experts.push_back(&BuildExpert(posts, row));
  }
  // ExpertMgr hides this banner in Awake, so it has to be set before then.
  mgr.effectNoticeCanvas = &BuildExpertNotice();
  BuildGardenHost();
}
