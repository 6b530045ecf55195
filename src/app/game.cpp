#include "app/game.h"

#include "app/bakery_scene.h"
#include "core/player/user.h"
#include "engine/scene/scenes.h"
#include "engine/text/fonts.h"
#include "framework/core/app.h"
#include "platform/services/ad_mediation.h"
#include "services/ads/house_ad.h"

void LaunchGame() {
  Fonts::SetInlineSprites({"icons/follow", "icons/gold"});
  // TODO(App): begin with the boot and title scenes; the title loads the player.
  platform::AdMediation::Instance().presenter = PresentHouseAd;
  Scenes::PersistentRoot().AddChild("App").Add<Quillbark::Core::App>();
  User::Instance().InitUser();
  Scenes::Register("Bakery", BuildBakeryScene);
  Scenes::Load(0);
}
