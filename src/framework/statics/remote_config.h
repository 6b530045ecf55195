#pragma once

#include <string>

#include "framework/statics/data_base.h"
#include "framework/statics/helper.h"

namespace Quillbark::Statics {

/// One setting that paces the interstitial ads, found by key.
struct RemoteConfig : Data {
  static constexpr const char* kName = "RemoteConfig";

  std::string value;

  RECORD_FIELDS(id, key, value);
};

/// Stores the one static table that the game uses, and ignores any other.
class Parser : public IParser {
 public:
  void ParseStatic(const std::string& key, const std::string& jsonString) override {
    if (key == RemoteConfig::kName) DataBase::Parse<RemoteConfig>(jsonString);
  }
};

}  // namespace Quillbark::Statics
