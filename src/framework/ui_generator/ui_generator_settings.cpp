/*
 * Loads the generator's settings on first use and keeps them for later calls; a failed load is
 * tried again on the next call.
 */
#include "framework/ui_generator/ui_generator_settings.h"

#include "engine/scene/singleton.h"
#include "framework/core/settings_asset.h"

namespace Quillbark::UIv2 {
namespace {

constexpr std::string_view kPath = "UIv2/UIGeneratorSettings";

struct Loaded : Singleton<Loaded> {
  std::optional<UIGeneratorSettings> settings;
};

}  // namespace

const UIGeneratorSettings* UIGeneratorSettings::Instance() {
  auto& settings = Loaded::Instance().settings;
  if (settings) return &*settings;
  if (Resources::HasText(kPath) && Core::LoadSettingsAsset(kPath, settings)) return &*settings;
  // A failed load could leave a value behind, which the next call would return as if it had
  // loaded.
  settings.reset();
  Log::Error("[SkinSettings] .");
  return nullptr;
}

}  // namespace Quillbark::UIv2
