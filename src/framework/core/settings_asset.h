#pragma once

#include <string_view>

#include "engine/base/log.h"
#include "engine/base/record.h"
#include "engine/base/resources.h"

namespace Quillbark::Core {

/// Fills a record from a shipped resource. False, with the fault logged, when that is missing or
/// malformed; fields that were not read keep their defaults.
template <class Asset>
bool LoadSettingsAsset(std::string_view path, Asset& asset) {
  const auto json = Resources::LoadJson(path);
  if (!json) return false;
  JsonError error;
  if (FromJson(*json, asset, error)) return true;
  Log::Error("{}: {}", path, error.Text());
  return false;
}

}  // namespace Quillbark::Core
