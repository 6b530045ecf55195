/*
 * Assembles the scene objects for rude customers: the manager, its warning banner, and a builder
 * for each new kind. BuildRudeCustomers wires these up, and the manager later calls
 * BuildRudeCustomer through customerTemplate. That function puts together the walker, the figure,
 * the act that the kind's data names, and the bar overhead. The parts reach each other through
 * pointers set here, so a part must exist before another that refers to it is built.
 */
#include "characters/rude/rude_customer_view.h"

#include "characters/figure_view.h"
#include "characters/rude/bad_smell.h"
#include "characters/rude/glutton.h"
#include "characters/rude/glutton_meals.h"
#include "characters/rude/rude_customer.h"
#include "characters/rude/rude_customer_anim_mgr.h"
#include "characters/rude/rude_customer_canvases.h"
#include "characters/rude/rude_customer_mgr.h"
#include "characters/rude/thief.h"
#include "characters/visitor_view.h"
#include "characters/walker.h"
#include "core/hud/hud_layout.h"
#include "core/hud/main_ui.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "ui_kit/kit.h"
#include "world/effects/effect.h"

using namespace kit;

namespace {

constexpr Color kWinceTint{1, 0.62f, 0.62f, 1};
constexpr Color kSmellTint = Color::Hex(0x9BC53D, 0.8f);
constexpr float kMealScale = 0.55f;
// Covers the thief's smoke: puffs stream for 0.35 s and live up to 0.55 s, 0.9 s in all. Keep it
// in step with the style in BuildThief.
constexpr float kVanishSec = 0.9f;
constexpr float kWarningFlashSec = 0.25f;

/// Particles that burst whenever the effect is played, which lasts as long as they do.
AnimEffect& BuildBurst(Node& parent, std::string name, Vec2 position, const ParticleStyle& style) {
  Node& node = parent.AddChild(std::move(name), position);
  node.Add<ParticleSystem>(style).playOnEnable = true;
  auto& effect = node.Add<AnimEffect>();
  // All particles of a burst start together, so the longest life tells when the last one goes: 0.6
  // s for Crumbs, 1 s for Stars.
  effect.duration = style.lifeSec.high;
  return effect;
}

RudeCustomerBehaviour& BuildBadSmell(RudeCustomer& customer) {
  Node& node = customer.GetNode().AddChild("BadSmell");
  auto& smell = node.Add<BadSmellRudeCustomerBehavour>();
  smell.adSuggestCharThum = customer.rudeCustomerData->thum;

  Node& fumes = node.AddChild("Fumes", {0, 0.7f});
  // Three a second, each living 1.2 to 1.7 s, keeps about four or five fumes in the air at once.
  fumes.Add<ParticleSystem>(ParticleStyle{.sprites = {"effects/smell"},
                                          .perSecond = 3,
                                          .area = {130, 50},
                                          .lifeSec = {1.2f, 1.7f},
                                          .speed = {40, 70},
                                          .direction = {30, 150},
                                          .size = {48, 70},
                                          .fadeShare = 0.5f});
  smell.badSmellEffect = &fumes.Add<ParticleEffect>();

  Node& cloud = node.AddChild("Cloud", {0, 0.55f});
  SpriteRenderer& haze =
      AddSprite(cloud, "Haze", "effects/glow", {0, 0}, SortingLayer::under_object, 2);
  haze.color = kSmellTint;
  haze.size = Vec2(3.2f, 2.8f);
  Pulse(haze.GetNode(), 0.12f);
  smell.animEffect = &cloud.Add<AnimEffect>();
  smell.animEffect->isLoop = true;
  return smell;
}

SpriteRenderer& BuildMealSprite(Node& parent) {
  SpriteRenderer& meal = AddSprite(parent, "Sprite", {}, {0, 0}, SortingLayer::drops);
  meal.GetNode().SetScale(kMealScale);
  return meal;
}

FoundMenu& BuildFoundMenu(Node& parent) {
  auto& found = parent.AddChild("FoundMenu").Add<FoundMenu>();
  found.spriteRdr = &BuildMealSprite(found.GetNode());
  return found;
}

RudeCustomerBehaviour& BuildGlutton(RudeCustomer& customer) {
  Node& node = customer.GetNode().AddChild("Glutton");
  auto& glutton = node.Add<GluttonyRudeCustomerBehavour>();
  glutton.adSuggestSprite = customer.rudeCustomerData->thum;

  Node& body = *customer.animMgr->body;
  // Both mouth points hang from the figure's body and not from the Glutton node, so they follow
  // the body when it moves.
  glutton.mouthStartTr = &body.AddChild("MouthStart", {-0.6f, 1});
  glutton.mouthEndTr = &body.AddChild("MouthEnd", {-0.06f, 0.82f});
  glutton.inhaleEffect = &BuildBurst(node, "Crumbs", {0, 0.6f},
                                     {.sprites = {"effects/puff"},
                                      .burst = 5,
                                      .lifeSec = {0.4f, 0.6f},
                                      .speed = {100, 160},
                                      .size = {28, 42}});
  glutton.kickedEffect = &BuildBurst(node, "Stars", {0, 1.1f},
                                     {.sprites = {"effects/star"},
                                      .burst = 8,
                                      .lifeSec = {0.7f, 1},
                                      .speed = {160, 260},
                                      .direction = {10, 170},
                                      .gravity = {0, -320},
                                      .size = {36, 54},
                                      .spin = {-200, 200}});

  glutton.stoledMenu = &node.AddChild("StoledMenu").Add<GluttonyRudeStoledMenu>();
  glutton.stoledMenu->spriteRdr = &BuildMealSprite(glutton.stoledMenu->GetNode());
  // This node hangs beside the customer, under the same parent, so it doesn't move along with it.
  // BuildFoundMenu is handed over as a function for making the entries.
  Node& returned = customer.GetNode().Parent()->AddChild("FoundMenus");
  glutton.gluttonyRudeFoundMenu = &returned.Add<GluttonyRudeFoundMenu>();
  glutton.gluttonyRudeFoundMenu->foundMenus = {returned, BuildFoundMenu};
  return glutton;
}

RudeCustomerBehaviour& BuildThief(RudeCustomer& customer) {
  Node& node = customer.GetNode().AddChild("Thief");
  auto& thief = node.Add<ThiefRudeCustomerBehavour>();
  thief.adSuggestCharThum = customer.rudeCustomerData->thum;

  Node& smoke = node.AddChild("Smoke", {0, 0.55f});
  const ParticleStyle puffs{.sprites = {"effects/puff"},
                            .burst = 6,
                            .perSecond = 30,
                            .streamSec = 0.35f,
                            .area = {60, 90},
                            .lifeSec = {0.4f, 0.55f},
                            .speed = {60, 150},
                            .size = {70, 110}};
  // Enabling the node starts the smoke, so the puffs begin anew each time the behaviour shows
  // showUpAnim.
  smoke.Add<ParticleSystem>(puffs).playOnEnable = true;
  // It shrinks away behind the smoke, and gets its size back when it next spawns.
  Node& sprite = customer.animMgr->spriteRdr->GetNode();
  // The scale is 1 until t reaches 1/3, 0.5 at t = 0.5, and 0 from 2/3 on; Clamp01 cuts the 2 at t
  // = 0 down to 1 and the -1 at t = 1 up to 0. The sprite's node is held by reference, so it must
  // live as long as the Animator.
  thief.showUpAnim = &smoke.Add<Animator>().AddMotion(
      "active", kVanishSec, [&sprite](float t) { sprite.SetScale(Clamp01(2 - 3 * t)); });
  return thief;
}

RudeCustomerBehaviour& BuildBehaviour(RudeCustomer& customer) {
  // bad_smell breaks out to the return below, as would a value without a case, so a behaviour is
  // returned whatever the data holds. A new kind needs a case here, or it gets the bad smell.
  switch (customer.rudeCustomerData->behaviour) {
    case RudeBehaviourType::gluttony: return BuildGlutton(customer);
    case RudeBehaviourType::thief: return BuildThief(customer);
    case RudeBehaviourType::bad_smell: break;
  }
  return BuildBadSmell(customer);
}

RudeCustomerStateCanvas& BuildTapBar(Node& customer) {
  Node& node = BuildOverheadCanvas(customer, "TapBar", {140, 34});
  auto& bar = node.Add<RudeCustomerStateCanvas>();
  bar.barImg = &ProgressBar(node, "Bar", Fill(), kBerry).fill;
  Pulse(Picture(node, "Hand", On(Anchor::right, {14, -10}, {64, 64}), "icons/hand").GetNode(),
        0.12f);
  return bar;
}

RudeCustomer& BuildRudeCustomer(Node& parent, const RudeCustomerData& data) {
  Node& node = parent.AddChild(data.key);
  // A thief gets RudeDisappearCustomer, the other kinds the base class. Either takes the catalogue
  // row, which the behaviour builders read through rudeCustomerData.
  RudeCustomer& customer = data.behaviour == RudeBehaviourType::thief
                               ? node.Add<RudeDisappearCustomer>(data)
                               : node.Add<RudeCustomer>(data);
  BuildVisitorCollider(node, RudeCustomer::kTag);
  customer.moveMgr = &node.Add<Walker>();
  customer.animMgr = &BuildFigure<RudeCustomerAnimMgr>(node);
  customer.animMgr->touchedTint = kWinceTint;
  // Must come after animMgr is set: BuildGlutton hangs its mouth points on animMgr's body, and
  // BuildThief shrinks animMgr's sprite.
  customer.rudeCustomerBehaviour = &BuildBehaviour(customer);
  customer.rudeCustomerStateCanvas = &BuildTapBar(node);
  return customer;
}

void BuildWarningLine(Node& banner, Edge edge, std::vector<Sprite> frames) {
  Image& line = Picture(banner, "WarningLine", Dock(edge, 14, {130, 11, 60, 11}));
  line.fit = ImageFit::stretch;
  line.GetNode()
      .Add<Animator>()
      .ShowOn(line)
      .AddClip("flash", {.frames = std::move(frames), .frameSec = kWarningFlashSec})
      .SetDefaultClip("flash");
}

RudeWarningCanvas& BuildWarning() {
  // The banner hangs in the main UI's news column, so MainUIMgr must exist before the rude
  // customers are built.
  Node& banner =
      Plate(*MainUIMgr::Instance()->newsColumn, "RudeBanner", Size(hud::kNewsWidth, 130), kCream);
  // On a squat screen it lies over the tip label, which must still take taps.
  banner.Get<Image>()->raycastTarget = false;
  auto& warning = banner.Add<RudeWarningCanvas>();
  PopIn(banner);
  BuildWarningLine(banner, Edge::top, {"ui/warning_line_0", "ui/warning_line_1"});
  // The frames run in the reverse order of the top line's, so the two lines show opposite pictures
  // and swap them every 0.25 s.
  BuildWarningLine(banner, Edge::bottom, {"ui/warning_line_1", "ui/warning_line_0"});
  warning.thumImg = &Picture(banner, "Thum", On(Anchor::left, {68, 14}, {156, 156}));
  warning.nameText = &Text(banner, "Name", Fill({140, 25, 60, 62}), Inked(36));
  Caption(banner, "Hint", Fill({140, 66, 60, 24}), "message_rude_warning", Inked(28, kFadedInk));
  Button& close =
      PictureButton(banner, "CloseBtn", On(Anchor::right, {-14, 0}, {72, 72}), "ui/close");
  close.OnTap([&warning] { warning.OnClickedClose(); }).tapMargin = 12;
  return warning;
}

}  // namespace

void BuildRudeCustomers(Node& scene) {
  auto& mgr = scene.AddChild("RudeCustomerMgr").Add<RudeCustomerMgr>();
  mgr.customerTemplate = BuildRudeCustomer;
  // The manager's Awake calls InitCanvas through this pointer, so it must be set before Awake
  // runs. customerTemplate is first needed when a kind is invited.
  mgr.warningCanvas = &BuildWarning();
}
