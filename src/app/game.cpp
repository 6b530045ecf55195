#include "app/game.h"

#include "engine/scene/scenes.h"

void LaunchGame() {
  // TODO(App): register the boot, title and bakery scenes.
  Scenes::Register("Boot", nullptr);
  Scenes::Load(0);
}
