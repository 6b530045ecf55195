/*
 * Runs the boot in order: the logos show and fade, the bar fills while the modules load, and then
 * the loader removes itself. The done flag lives in `Core`, lowered at the start and raised once
 * loading ends.
 */
#include "core/boot/boot_loader.h"

#include "engine/scene/scenes.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "framework/boot/boot_steps.h"

namespace Quillbark::Game {

bool Loader::IsDone() { return Core::IsBootDone(); }

void Loader::Start() {
  // Under the persistent root the loader outlives a change of scene.
  GetNode().SetParent(Scenes::PersistentRoot());
  Core::SetBootDone(false);
  _progressBar->SetActive(false);
  StartRoutine(Run());
}

Routine Loader::Run() {
  EnableLogos(true);
  co_await Core::HoldAndFadeLogos([this](float alpha) { SetLogoAlpha(alpha); });
  EnableLogos(false);

  _progressBar->SetActive(true);
  co_await Core::LoadModules([this](float progress) { SetProgress(progress); });
  Core::SetBootDone(true);
  GetNode().Destroy();
}

void Loader::EnableLogos(bool enabled) {
  for (Graphic* logo : _logoImages) logo->SetEnabled(enabled);
}

void Loader::SetLogoAlpha(float alpha) {
  for (Graphic* logo : _logoImages) logo->SetAlpha(alpha);
}

void Loader::SetProgress(float progress) {
  // With the default widths of 15 and 315, a progress of 0.5 gives 165.
  _progressBarRtf->SetWidth(Lerp(_progressBarWidthMin, _progressBarWidthMax, progress));
}

}  // namespace Quillbark::Game
