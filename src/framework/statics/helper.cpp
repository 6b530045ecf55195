/*
 * Reads the versions list and passes the text of each table it finds to the parser, then reports
 * the outcome to the listener.
 */
#include "framework/statics/helper.h"

#include "engine/base/resources.h"
#include "framework/util/json_decoding.h"

namespace Quillbark::Statics {

void Helper::Init(std::unique_ptr<IParser> parser) { Instance().parser_ = std::move(parser); }

void Helper::Load(const LoadingListener& listener) { listener(Instance().LoadTables()); }

bool Helper::LoadTables() {
  constexpr const char* kVersionsPath = "text/statics/versions";
  if (!parser_ || !Resources::HasText(kVersionsPath)) return false;
  staticVersionSet = Resources::LoadJson(kVersionsPath).value_or(Json());
  if (!staticVersionSet.AsObject()) return false;

  for (const auto& [name, version] : *staticVersionSet.AsObject()) {
    // The name "RemoteConfig" with the version "3" gives "text/statics/RemoteConfig_3".
    const std::string path =
        fmt::format("text/statics/{}_{}", name, Util::StringExtensions::TextOf(version));
    // A listed table that has no text is skipped, and the load still counts as a success.
    if (Resources::HasText(path))
      parser_->ParseStatic(name, Resources::LoadText(path).value_or(""));
  }
  return true;
}

}  // namespace Quillbark::Statics
