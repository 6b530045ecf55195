/*
 * Builds the title screen from the back to the front. BuildTitle makes the manager, then one
 * canvas on which painting, emblem, prompt and cream veil are laid in turn, and gives the manager
 * the prompt and the age check. The smoke, the sparkles and the tweens then run by themselves, and
 * the veil switches itself off once it has faded.
 */
#include "core/title/title_view.h"

#include "core/settings/game_setting.h"
#include "core/title/title_mgr.h"
#include "engine/graphics/particle_system.h"
#include "engine/ui/particle_graphic.h"
#include "engine/ui/ui_tweens.h"
#include "services/age_check/check_age_view.h"
#include "ui_kit/kit.h"

using namespace kit;

namespace {

// The painting is as tall as the tallest screen. These are measured from its centre.
constexpr Vec2 kPaintingSize{1080, 2400};
constexpr Vec2 kChimney{218, 340};
constexpr float kRoofTop = 370;

constexpr float kNameHeight = 170;
constexpr float kDawnSec = 0.6f;

void Stream(Node& parent, std::string name, const Spot& spot, ParticleStyle style) {
  AddUiParticles(Box(parent, std::move(name), spot), "Particles", std::move(style)).playOnEnable =
      true;
}

void BuildPainting(Node& canvas) {
  Backdrop(canvas, kSky);
  Node& painting =
      Picture(canvas, "Painting", On(Anchor::center, {0, 0}, kPaintingSize), "story/title")
          .GetNode();
  Stream(painting, "Smoke", On(Anchor::center, kChimney, {0, 0}),
         {.sprites = {"effects/glow"},
          .perSecond = 3,
          .lifeSec = {2.6f, 3.2f},
          .speed = {55, 75},
          .direction = {70, 90},
          .gravity = {22, 0},
          .size = {70, 90},
          .endScale = 2.4f,
          .fadeShare = 0.7f});
}

/// The emblem takes what sky there is above the name.
void BuildEmblem(Node& canvas) {
  // The box spans the upper half of the canvas, less what the roof takes. An offset of 370 / 2 -
  // 10 = 175 and a height cut by 390 put its bottom edge 175 + 195 = 370 above the middle, at the
  // roof top, and its top edge 195 - 175 = 20 below the top.
  Spot sky{.anchorMin = Anchor::left,
           .anchorMax = Anchor::topRight,
           .position = {0, kRoofTop / 2 - 10},
           .sizeDelta = {0, -kRoofTop - 20}};
  Node& emblem = Box(canvas, "Emblem", sky);
  // An inset of 170 - 24 = 146 lets the logo reach 24 units into the strip of the name.
  Node& logo = Box(emblem, "Logo", Fill({280, 0, 280, kNameHeight - 24}));
  Bob(Picture(logo, "Picture", Fill(), "story/logo").GetNode(), 8);

  TextStyle lettering = Outlined(136, kCream);
  lettering.outlineWidth = 14;
  Text(emblem, "GameName", Dock(Edge::bottom, kNameHeight), lettering)
      .SetText(GameSetting::GameName);
  Stream(emblem, "Sparkles", Fill(),
         {.sprites = {"effects/sparkle"},
          .perSecond = 3,
          .area = {940, 380},
          .lifeSec = {0.9f, 1.4f},
          .speed = {6, 20},
          .size = {30, 58},
          .endScale = 0.2f,
          .spin = {-50, 50},
          .fadeShare = 0.5f});
}

Node& BuildPrompt(Node& canvas) {
  // On a canvas 2400 high this is 0.14 * 2400 - 130 = 206 units from the bottom.
  Node& prompt = Pill(canvas, "TouchToStart", On({0.5f, 0.14f}, {0, -130}, {620, 104}));
  Caption(prompt, "Text", Fill({36, 6}), "word_touch_to_start", Inked(52));
  Pulse(prompt, 0.04f);
  return prompt;
}

/// The boot scene's cream, which lifts to show the painting.
void BuildDawn(Node& canvas) {
  Image& veil = Box(canvas, "Dawn").Add<Image>(kCream);
  // The veil covers the whole canvas, so it must let touches through while it fades.
  veil.raycastTarget = false;
  TweenFade(veil, 0, kDawnSec).OnComplete([&veil] { veil.SetActive(false); });
}

}  // namespace

void BuildTitle(Node& scene) {
  auto& mgr = scene.AddChild("TitleMgr").Add<TitleMgr>();
  Node& canvas = Overlay(scene, "TitleCanvas", Layer::area);
  BuildPainting(canvas);
  BuildEmblem(canvas);
  mgr.touchToStartObj = &BuildPrompt(canvas);
  // Built after the rest of the canvas so that it lies on top.
  BuildDawn(canvas);
  mgr.checkAgeMgr = &BuildCheckAge(scene);
}
