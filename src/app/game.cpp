/*
 * Sets the game up and starts it. The platform's ad and share services are given the game's own
 * presenters, each scene is registered under a name with the function that builds it, and the
 * first one is loaded. The presenters are in place before that load, so the first scene can
 * already rely on them.
 */
#include "app/game.h"

#include "app/bakery_scene.h"
#include "core/boot/boot_view.h"
#include "core/popups/common_popups_view.h"
#include "core/sound/sound_mgr.h"
#include "core/title/title_view.h"
#include "engine/scene/scenes.h"
#include "engine/text/fonts.h"
#include "framework/core/app.h"
#include "platform/services/ad_mediation.h"
#include "platform/services/share.h"
#include "services/ads/house_ad.h"
#include "services/developer/developer_view.h"
#include "services/photos/photos_view.h"

namespace {

void BuildBootScene(Node& scene) {
  scene.AddChild("App").Add<Quillbark::Core::App>();
  BuildBootLoader(scene);
}

void BuildTitleScene(Node& scene) {
  scene.AddChild("SoundMgr").Add<SoundMgr>();
  BuildPopupMgr(scene);
  BuildTitle(scene);
}

}  // namespace

void LaunchGame() {
  Fonts::SetInlineSprites({"icons/follow", "icons/gold"});
  platform::AdMediation::Instance().presenter = PresentHouseAd;
  platform::Share::Instance().presenter = PresentShareSheet;
  // The boot loader finds the title by its number.
  Scenes::Register("Boot", BuildBootScene);
  Scenes::Register("Title", BuildTitleScene);
  Scenes::Register("Bakery", BuildBakeryScene);
  Scenes::Register(kCharacterSheetScene, BuildCharacterSheetScene);
  Scenes::Register(kBezierScene, BuildBezierScene);
  // Number 0 is "Boot", the first one registered, so the order of the lines above decides where
  // the game starts.
  Scenes::Load(0);
}
