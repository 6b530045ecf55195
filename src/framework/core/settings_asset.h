#pragma once

#include <string_view>

#include "engine/base/log.h"
#include "engine/base/record.h"
#include "engine/base/resources.h"

namespace Quillbark::Core {

/// Fills a record from a shipped resource. False, with the fault logged, when that is missing or
/// malformed; fields that were not read keep their defaults. The log never quotes a value, since
/// settings hold secrets.
template <class Asset>
bool LoadSettingsAsset(std::string_view path, Asset& asset) {
  const auto json = Resources::LoadJson(path);
  if (!json) return false;
  JsonError error;
  if (FromJson(*json, asset, error)) return true;
  Log::Error("{}{} has a value of the wrong kind", path, error.path);
  return false;
}

}  // namespace Quillbark::Core
